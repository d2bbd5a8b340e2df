/*
 * Runs the menu in which the player picks troops from the capital and sends them against a
 * province. Opening it stores the tapped province as the target; UpdateObject() then redraws the
 * sliders, totals and expected strength from the capital's present army. Confirming closes the
 * menu, checks the target again and starts either a siege or a battle. The display and the attack
 * both take their troops from ChosenForce(), so they follow the same limits.
 */
#include "military/ui/attack_menu.h"
#include <algorithm>
#include "core/api/tutorial_helper.h"
#include "factions/api/happiness.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/province_info.h"
#include "map/api/tapping.h"
#include "military/api/battles.h"
#include "military/api/sieges.h"
#include "military/military_value_store.h"
#include "notifications/api/notify.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Kolvane {
namespace {

// While the tutorial runs, its mask stays up until at least this many troops are chosen in all.
constexpr int kLeastTutorialTroops = 30;

const char* TauntOf(Factions faction) {
  switch (faction) {
    case Factions::Red:
      return "Your transsgressions against Red supremacy are intolerated!";
    case Factions::White:
      return "Stop eyeing our borders!";
    case Factions::Yellow:
      return "We will impose our will if necessary.";
    case Factions::Purple:
      return "Your military is laughable. Attacking us would be a MASHacre.";
    case Factions::Green:
      return "Raid us, I dare you!";
    case Factions::Fingerling:
      return "How many of you are there, really? ...twelve? Maybe twenty?";
    default:
      return "Just leave us alone!";
  }
}

// Empty when the province can be attacked.
std::string WhyBusy(const Hex_Info& province) {
  // The order matters when several hold, as only the first reason is told.
  if (province.construction()) return "It looks like they're building something.";
  if (province.beingSpied()) return "We have an agent there!";
  if (province.beingAttacked()) return "They're already being attacked!";
  return "";
}

}  // namespace

void ShowProvinceInfo(ProvinceInfo_Script& panel, Hex_Info& province) {
  panel.object().SetActive(true);
  panel.setUp(province);
}

void Attack_Menu::DisableMenu() {
  if (!RefusedByTutorial()) Close();
}

// Hands out references to the menu's own fields, so the row must not outlive the menu. Any type
// but infantry and ranged gets the artillery widgets.
Attack_Menu::TroopRow Attack_Menu::RowOf(TroopType type) {
  if (type == TroopType::Infantry) return {infSlider, infTotal, infSelected};
  if (type == TroopType::Ranged) return {rangeSlider, rangeTotal, rangeSelected};
  return {artSlider, artTotal, artSelected};
}

void Attack_Menu::GoToInfo() { ShowProvinceInfo(*MoreInfoMenu, *GetSystem<ITapSystem>().Target()); }

Shared<AttackMenuManager> Attack_Menu::CreateManager() { return MakeShared<AttackMenuManagement>(*this); }

void AttackMenuManagement::MenuEnable() {
  // Stored first, because the name, the taunt and UpdateObject() all read it. Later taps do not
  // change it while the menu is open.
  attackTarget_ = GetSystem<ITapSystem>().Target();
  attackMenu_.nameOfAttackTarget->SetText(attackTarget_->provinceName());
  if (attackMenu_.SplashText) ShowTaunt();
  cover_.Open(attackMenu_.panel);
  GetSystem<ITapSystem>().TurnOffInfoMenu();
  UpdateObject();
}

void AttackMenuManagement::MenuDisable() { cover_.Close(); }

void AttackMenuManagement::ShowTaunt() const {
  // Goes through all the pictures, so that the one left over from an earlier target is switched
  // off.
  for (const auto& [faction, picture] : attackMenu_.FactionImages)
    picture->SetActive(faction == attackTarget_->occupation());
  attackMenu_.SplashText->SetText(TauntOf(attackTarget_->occupation()));
}

ArmyClass AttackMenuManagement::ChosenForce() const {
  // Works on a clone, so choosing troops leaves the capital's army as it is.
  ArmyClass force = CapitalProvince().army()->Clone();
  force.Faction = Factions::Russet;
  for (TroopType type : kTroopTypes) {
    // With the slider at 40 and only 25 troops left in the capital, 25 are sent.
    force.SetCount(type, std::min(force.Count(type), attackMenu_.RowOf(type).slider->wholeValue()));
  }
  return force;
}

// The capital's troops come and go while the menu is open. A slider keeps what the player chose while its maximum
// grows, and gives way only where the troops are no longer there.
void AttackMenuManagement::ShowAvailable() const {
  for (TroopType type : kTroopTypes) {
    const int available = CapitalProvince().army()->Count(type);
    attackMenu_.RowOf(type).slider->SetMaxValue(static_cast<float>(available));
    attackMenu_.RowOf(type).total->SetText(ToText(available));
  }
}

void AttackMenuManagement::UpdateObject() {
  // An update may arrive before the menu has ever been opened, when there is no target to
  // describe.
  if (!attackTarget_) return;
  // Comes before ChosenForce(), so that the sliders are read with their maximums already fitted to
  // the present army.
  ShowAvailable();
  const ArmyClass force = ChosenForce();
  SetActive(attackMenu_.TutorialMask, TutorialOn() && force.TotalTroopCount() < kLeastTutorialTroops);
  for (TroopType type : kTroopTypes) attackMenu_.RowOf(type).selected->SetText(ToText(force.Count(type)));
  // Reckoned for an attack on this very province, so the totals can differ between targets with
  // the same troops.
  const ArmyStrength strength = StrengthOn(*attackTarget_, force, Factions::Russet, BattleSide::Attacker);
  attackMenu_.totalAttack->SetText(ToText(ToInt(strength.attack)));
  attackMenu_.totalHP->SetText(ToText(ToInt(strength.health)));
  if (attackMenu_.happyLoss) {
    attackMenu_.happyLoss->SetText(
        Format("-{0}", GetSystem<IHappinessEffects>().HappinessLossOnAttack(attackTarget_->occupation())));
  }
}

// Closing only lifts the cover, so the target and the sliders can still be read afterwards.
// Conditions are tested again here because the game went on while the player was choosing.
void AttackMenuManagement::AffirmativeAction() {
  attackMenu_.Close();
  Hex_Info& target = *attackTarget_;
  // It may have fallen with a besieged city while the menu was open.
  if (target.IsPlayers()) return;
  const ArmyClass force = ChosenForce();
  // In the tutorial the defender's army is based on half of each kind sent, rounded down: 31
  // infantry give 15.
  if (TutorialOn()) target.ChangeArmy(TroopCounts{force.inf / 2, force.ranged / 2, force.art / 2}, false);
  // A busy province is reported before an empty selection, and either one stops the attack with a
  // notice.
  if (const std::string reason = WhyBusy(target); !reason.empty()) {
    Notify("It looks like our window to attack " + target.provinceName() + " has closed. " + reason, "Wait!",
           NotificationImages::Welp);
  } else if (force.TotalTroopCount() == 0) {
    Notify("You haven't selected any troops. You can't attack the " + target.provinceName() + " with any troops!",
           "Wait!", NotificationImages::Welp);
  } else {
    Launch(force);
  }
}

// Expects a stored target and a force that is not empty, both settled by AffirmativeAction(). A
// province with a city is besieged; for others a battle is set up with the capital as the
// attackers' province.
void AttackMenuManagement::Launch(const ArmyClass& force) const {
  if (attackTarget_->city()) return GetSystem<ISiegeHandler>().CreateNewSiege(*attackTarget_, force);
  GetSystem<IHandleBattles>().AttemptToStartBattle(
      GetSystem<IBattleSetup>().ConstructBattleClass(*attackTarget_, CapitalProvince(), force));
}

}  // namespace Kolvane
