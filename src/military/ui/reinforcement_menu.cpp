/*
 * Runs the menu for a city under siege, where the player compares the armies, sends more troops or
 * spends artillery to shorten the wait. It extends the attack menu: Reinforcement_Menu switches
 * between the details and the artillery section, while ReinforcementMenuManagement reads and
 * changes the siege's record. The siege is looked up anew at each use and tested for null, since
 * it may end while the menu is open.
 */
#include "military/ui/reinforcement_menu.h"
#include "ai/api/intatergence_data.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/tapping.h"
#include "military/api/sieges.h"
#include "military/military_value_store.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/ui/text.h"

namespace Kolvane {
namespace {

// As well as the player's spies can tell.
std::string Estimate(double value) {
  // A higher accuracy value means a wider error: at 20, a true 500 is shown as something between
  // 400 and 600.
  const float noise = GetData<IntatergenceData>().accuracy / 100;
  return ToText(ToInt(value + value * Random::Range(-noise, noise)));
}

}  // namespace

void Reinforcement_Menu::EnableMenu() {
  if (!GetSystem<ISiegeHandler>().GetActiveSiege(*GetSystem<ITapSystem>().Target())) return Sounds().PlayDenySound();
  Attack_Menu::EnableMenu();
}

void Reinforcement_Menu::ShowDetails() {
  detailsSection->SetActive(true);
  artillerySection->SetActive(false);
}

void Reinforcement_Menu::ShowArtillery() {
  detailsSection->SetActive(false);
  artillerySection->SetActive(true);
  // The siege army's guns and the time left may have changed since the button was last set.
  Management().UpdateArtilleryBarrageButton();
}

void Reinforcement_Menu::ActivateArtilleryBarrage() { Management().ActivateArtilleryBarrage(); }

Shared<AttackMenuManager> Reinforcement_Menu::CreateManager() { return MakeShared<ReinforcementMenuManagement>(*this); }

ReinforcementMenuManagement& Reinforcement_Menu::Management() {
  // The cast holds because CreateManager makes exactly this type.
  return static_cast<ReinforcementMenuManagement&>(Manager());
}

Ref<Siege_Script> ReinforcementMenuManagement::Siege() const {
  return GetSystem<ISiegeHandler>().GetActiveSiege(*AttackTarget());
}

void ReinforcementMenuManagement::MenuEnable() {
  AttackMenuManagement::MenuEnable();
  // The menu may have been left on the artillery section, so each visit starts again from the
  // details.
  menu_.ShowDetails();
  Hex_Info& city = *AttackTarget();
  // Guessed once a visit, or the guess would change before the player's eyes.
  const ArmyStrength theirs = StrengthOn(city, *city.army(), city.occupation(), BattleSide::Defender);
  menu_.enemyAttack->SetText(Estimate(theirs.attack));
  menu_.enemyHP->SetText(Estimate(theirs.health));
}

// The siege army fights and is reinforced while the menu is open.
void ReinforcementMenuManagement::UpdateObject() {
  AttackMenuManagement::UpdateObject();
  // Siege() dereferences the target, so this test must come before the button and the siege are
  // looked at.
  if (!AttackTarget()) return;
  UpdateArtilleryBarrageButton();
  const Ref<Siege_Script> siege = Siege();
  // With the siege gone the texts keep their last values; the barrage button was already hidden
  // above.
  if (!siege) return;
  const ArmyClass& besiegers = siege->TimeLeft()->RussetArmy;
  menu_.currentInfantry->SetText(ToText(besiegers.Infantry()));
  menu_.currentRanged->SetText(ToText(besiegers.Ranged()));
  menu_.currentArtillery->SetText(ToText(besiegers.Artillery()));
  const ArmyStrength ours = StrengthOn(*AttackTarget(), besiegers, Factions::Russet, BattleSide::Attacker);
  menu_.currentAttack->SetText(ToText(ToInt(ours.attack)));
  menu_.currentHP->SetText(ToText(ToInt(ours.health)));
}

void ReinforcementMenuManagement::AffirmativeAction() {
  UpdateObject();
  const Ref<Siege_Script> siege = Siege();
  // Troops cannot join while a battle is being fought, and without a siege there is no army to
  // join.
  if (!siege || siege->BattleGoingOn()) return Sounds().PlayDenySound();
  const TroopCounts reinforcements = ChosenForce().Counts();
  // The same counts leave the capital and enter the siege army, so sending 30 infantry takes 30
  // from one and adds 30 to the other.
  CapitalProvince().army()->Remove(reinforcements);
  siege->TimeLeft()->RussetArmy.Add(reinforcements);
  menu_.Close();
}

void ReinforcementMenuManagement::UpdateArtilleryBarrageButton() {
  const Ref<Siege_Script> siege = Siege();
  // The time must be strictly more than the barrage takes off, so that some is left. If it took 60
  // seconds, the button would be hidden at 60 and shown at 61.
  menu_.artilleryBarrageButton->SetActive(siege && siege->TimeLeft()->RussetArmy.Artillery() >= kBarrageArtillery &&
                                          siege->SecondsLeft() > kBarrageSeconds);
}

// The guns and the time are not checked again here; the button's visibility is what holds the
// barrage to its conditions.
void ReinforcementMenuManagement::ActivateArtilleryBarrage() {
  menu_.ShowDetails();
  if (const Ref<Siege_Script> siege = Siege()) {
    Siege_Class& record = *siege->TimeLeft();
    record.secondsLeft -= kBarrageSeconds;
    // Keeps the countdown from going negative: 50 seconds less 60 would be -10, and becomes 1.
    if (record.secondsLeft < 0) record.secondsLeft = 1;
    // The counts run infantry, ranged, artillery, so only guns are spent.
    record.RussetArmy.Remove({0, 0, kBarrageArtillery});
  }
  menu_.Close();
  UpdateArtilleryBarrageButton();
  Sounds().PlayWorldSound("cannon");
}

}  // namespace Kolvane
