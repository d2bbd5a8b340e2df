/*
 * Runs the volcanic crusade, in which factions gather points until time runs out and the highest
 * score wins. Starting or loading the event goes through Run, which starts the periodic check and
 * tells the menu the kind of crusade. The check counts down the saved time, lets computer factions
 * sacrifice, pays whoever holds the volcano and finally ends the event. The player's sacrifices
 * add to the same per-faction points. The end effects close the menu, pick the winner from those
 * points and hand out rewards.
 */
#include "special_events/volcanic_crusade.h"

#include "ai/api/ai_base_values.h"
#include "core/api/checks.h"
#include "core/api/faction_descriptions.h"
#include "map/api/hex_gen.h"
#include "map/api/hex_info.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notification_save_data.h"
#include "online/api/achievements.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "special_events/ui/crusade_menu.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

constexpr int kComputerSacrifice = 750;
constexpr int kComputerSacrificePoints = 10;
constexpr int kVolcanoHolderPoints = 5;

void LetComputerFactionsSacrifice() {
  FactionTable().ForEachNonRussetOriginalFaction([](Factions faction, FactionData& data) {
    // Together with the fixed price, this keeps a reserve: a faction with 1001 potatoes is left
    // with 251, and one with 1000 gives nothing.
    if (data.Potatoes <= 1000) return;
    // Aggression sets the chance. At 5 the threshold is 40, so a roll of 39 sacrifices and a roll
    // of 40 does not.
    if (Random::Range(0, 100) >= 8 * FactionDescriptions().Behaviour(faction).Aggressive) return;
    data.Potatoes -= kComputerSacrifice;
    data.VolcanoEventPoints += kComputerSacrificePoints;
  });
}

class VolcanoSpecialEventCheck final : public SecondCheck {
 public:
  explicit VolcanoSpecialEventCheck(Ref<VolcanoEvent_Menu> menu) : menu_(menu) {}

  void DoCheck() override {
    // The count lives in the event's data and not in the check, so a check started after a load
    // goes on from the time left there.
    const int timeLeft = --VolcanoSpecialEvent::VolcanoData().TimeLeft;
    if (DataReference::Sec() % 10 == 0) LetComputerFactionsSacrifice();
    if (menu_->panel->activeSelf()) menu_->Manager().RefreshMenu();
    // The tile may be absent or unclaimed, and then nobody is paid. This comes before the test for
    // the end, so points due at the last check still count.
    if (volcanoTile_ && !volcanoTile_->IsUnclaimed() && DataReference::Sec() % 20 == 0) {
      FactionOf(volcanoTile_->occupation()).VolcanoEventPoints += kVolcanoHolderPoints;
    }
    if (timeLeft > 0) return;
    Stop();
    EndSpecialEvent(SpecialEventTypes::VolcanicCrusade);
  }

 private:
  Ref<VolcanoEvent_Menu> menu_;
  Ref<Hex_Info> volcanoTile_ = Hex_Gen::Instance().VolcanoTile;
};

// Adds to the bonuses of the computer factions only; negative amounts take away again.
void ShiftAttackBonuses(int onEveryone, int onRussets, int onRival) {
  FactionTable().ForEachNonRussetOriginalFaction([=](Factions, FactionData& data) {
    for (FactionData::FactionToInt& bonus : data.AttackFactionsBonusProbability()) bonus.value += onEveryone;
    data.attackRussetBonusProbability += onRussets;
    data.attackRivalBonusProbability += onRival;
  });
}

// A tie goes to the earlier faction, and nobody wins without a point.
Factions CrusadeWinner() {
  Factions winner = Factions::NoFaction;
  int best = 0;
  FactionTable().ForEachOriginalFaction([&](Factions faction, FactionData& data) {
    // Scores of 0, 40 and 40 leave the second faction in front: 40 beats the starting 0, but the
    // third faction's 40 does not beat 40.
    if (data.VolcanoEventPoints <= best) return;
    best = data.VolcanoEventPoints;
    winner = faction;
  });
  return winner;
}

void RewardPlayer(CrusadeKind kind) {
  if (kind == CrusadeKind::Supremacy) {
    AddForceLimit(450);
    // Without a rival there is no rivalry to raise, and the other rewards are still given.
    if (PlayerRival() != Factions::NoFaction) AddRivalry(35);
    AddPlayerModifier("Overwhelming Absolutism", ModifierImages::Chains, {{AllAP, 0.25}, {AllHP, 0.15}});
  } else if (kind == CrusadeKind::Holy) {
    GetData<HappinessData>().happinessRegenValue += 3;
    AddHappiness(40);
    AddPlayerModifier("Divine Ordinance", ModifierImages::Legendary, {{Sacrifice, -0.2}});
  } else if (kind == CrusadeKind::Wisdom) {
    AddAllResearchPoints(15);
  }
  UnlockAchievement("Volcanic Crusader");
  const Ref<Hex_Info> volcano = Hex_Gen::Instance().VolcanoTile;
  // For winning without holding the volcano; a map without the tile counts as not holding it.
  if (!volcano || !volcano->IsPlayers()) UnlockAchievement("Volca-no");
}

void CrownWinner(Factions winner, CrusadeKind kind) {
  if (winner == Factions::NoFaction) {
    return Notify(
        "The volcanic crusade is over, and nobody gave the mountain so much as a peel. It smokes on, unimpressed.",
        "No Cultivar Wins", NotificationImages::Volcano);
  }
  if (winner == Factions::Russet) {
    RewardPlayer(kind);
  } else {
    // A computer winner gets the same reward for every kind of crusade; the kind matters only to
    // the player.
    FactionData& data = FactionOf(winner);
    data.SetResearchLevel(data.ResearchLevel() + 20);
    data.Potatoes += 5000;
  }
  Notify(Format("The {0} cultivar has won the volcanic crusade, showing that they reign supreme.", winner),
         Format("{0} Cultivar Wins", winner), NotificationImages::Volcano);
}

}  // namespace

VolcanoEventData& VolcanoSpecialEvent::VolcanoData() { return *GetData<NotificationSaveData>().VolcanoData; }

// The comparison is strict, so owning exactly the price is not enough.
bool VolcanoSpecialEvent::CanSacrificePotatoes() { return PlayerPotatoCount() > kPotatoSacrifice; }

bool VolcanoSpecialEvent::CanSacrificeDevelopment() { return GetData<BuildingData>().FreeDevelopment() > 1; }

void VolcanoSpecialEvent::SacrificePotatoes() {
  // Checked again here, so a call that comes when the player cannot pay changes neither potatoes
  // nor points.
  if (!CanSacrificePotatoes()) return;
  AddPlayerPotatoes(-kPotatoSacrifice);
  FactionOf(Factions::Russet).VolcanoEventPoints += kPotatoSacrificePoints;
}

void VolcanoSpecialEvent::SacrificeDevelopment() {
  if (!CanSacrificeDevelopment()) return;
  AddDevelopmentCap(-1);
  FactionOf(Factions::Russet).VolcanoEventPoints += kDevelopmentSacrificePoints;
}

void VolcanoSpecialEvent::SpecialEventStart() {
  SpecialEvent::SpecialEventStart();
  // Set before Run, because the check starts counting down from this value.
  VolcanoData().TimeLeft = kSeconds;
  // The end takes back 40, 40 and 80, so each crusade leaves +20 towards every faction listed,
  // nothing extra towards Russets and +20 towards the rival.
  ShiftAttackBonuses(60, 40, 100);
  Run();
  VolcanoMenu->Manager().MenuEnable();
}

void VolcanoSpecialEvent::SpecialEventEndEffects() {
  SpecialEvent::SpecialEventEndEffects();
  VolcanoMenu->Manager().MenuDisable();
  CrownWinner(CrusadeWinner(), VolcanoData().Kind());
  // Less than the start added: a crusade leaves grudges.
  ShiftAttackBonuses(-40, -40, -80);
}

void VolcanoSpecialEvent::SpecialEventLoad() {
  SpecialEvent::SpecialEventLoad();
  if (const int timeLeft = VolcanoData().TimeLeft; timeLeft <= 0) {
    Log::Warning("There's a problem here with the loading, since the Volcano Data's time left is: {0}", timeLeft);
  }
  // Runs even after the warning: with 0 left, the first check counts down to -1 and ends the
  // event. The bonuses and the time are not set again, as they belong to the start.
  Run();
}

void VolcanoSpecialEvent::ButtonAction() {
  Log::Info("The volcano button was pushed! Yay!");
  VolcanoMenu->Manager().MenuEnable();
}

void VolcanoSpecialEvent::Run() {
  StartCheck<VolcanoSpecialEventCheck>(VolcanoMenu);
  VolcanoMenu->Manager().InitializeVolcanoMenu(VolcanoData().Kind());
}

}  // namespace Kolvane
