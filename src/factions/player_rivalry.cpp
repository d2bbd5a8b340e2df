/*
 * Keeps the player's rivalry score and turns it into combat bonuses. A new score goes through
 * ChangeRivalValue, which stores it in WorldData, swaps the old bonus for the new one and updates
 * the menu. DecideRival writes the locally chosen faction into Russet's record. Without a rival,
 * SetRivalryValue changes nothing.
 */
#include "factions/player_rivalry.h"

#include <algorithm>

#include "core/api/checks.h"
#include "core/api/day_pass.h"
#include "core/api/faction_descriptions.h"
#include "core/api/game_saver.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_modifiers.h"
#include "factions/ui/rivalry_menu.h"
#include "military/api/military_data.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/reminders.h"
#include "online/api/achievements.h"

namespace Kolvane {
namespace {

constexpr int kMostRivalry = 100;
constexpr int kDailyCooling = 3;

// Each point is one per cent of attack and health, and each two are one of force limit. A negative value undoes it.
void GrantBonus(int value) {
  FactionOverarchingData& factions = GetData<FactionOverarchingData>();
  factions.addAllAttack(Factions::Russet, value * 0.01);
  factions.addAllHealth(Factions::Russet, value * 0.01);
  // value / 2 is whole-number division, so an odd last point adds nothing here: 51 gives 0.51
  // attack and health but 0.25 force limit. It rounds towards zero, so -51 takes off the same
  // 0.25.
  GetData<MilitaryData>().forceLimitPercentBonus += (value / 2) * 0.01;
}

class PlayerRivalry_Manager final : public IManagePlayerRivalry, public DependsOn<IGameSaver, IDayPassSystem> {
 public:
  explicit PlayerRivalry_Manager(Ref<Menu_PlayerRivalry> menu) : rivalryMenu_(std::move(menu)) {}

  void InitializeService() override {
    StartCheck<RivalryReductionPerMinute>();
    // Starts the local choice at the rival already held; without one it stays Red.
    if (PlayerHasRival()) localChosenFaction_ = PlayerRival();
  }

  Factions LocalChosenFaction() const override { return localChosenFaction_; }
  void SetLocalChosenFaction(Factions faction) override { localChosenFaction_ = faction; }
  int RivalryValue() const override { return GetData<WorldData>().rivalValue; }

  void SetRivalryValue(int value) override {
    if (PlayerHasRival()) ChangeRivalValue(value);
  }

  void DecideRival() override {
    const Factions rival = localChosenFaction_;
    FactionOf(Factions::Russet).Rival = rival;
    ReminderOf(Reminders::ViewRival).ChangeReminderText(0);
    FactionTable().ForEachActiveFaction([](Factions faction, FactionData&) {
      GetSystem<IManageFactionModifiers>().RemoveModifier(faction, "Russet Passivism", true);
    });
    Speak(rival, {.message = FactionDescriptions().ChosenRivalryDescription(rival), .mood = "angry"});
  }

 private:
  class RivalryReductionPerMinute final : public MinuteCheck {
    void DoCheck() override { GetSystem<IManagePlayerRivalry>().AddRivalry(-kDailyCooling); }
  };

  void ChangeRivalValue(int given) {
    // Tests the number before it is clamped, so 120 also counts as reaching the top.
    if (given >= kMostRivalry) UnlockAchievement("The Greatest Rivalry");
    const int value = std::clamp(given, 0, kMostRivalry);
    // The old score's bonus has to come off before the new one goes on, since bonuses add up.
    // Going from 40 to 140, the score is held at 100, 0.40 is taken off and 1.00 is put on.
    GrantBonus(-std::exchange(GetData<WorldData>().rivalValue, value));
    GrantBonus(value);
    rivalryMenu_->Manager().ChangeRivalryValueOnScreen(value);
  }

  Ref<Menu_PlayerRivalry> rivalryMenu_;
  Factions localChosenFaction_ = Factions::Red;
};

}  // namespace

Shared<IManagePlayerRivalry> PlayerRivalrySystemContainer::CreateNewSystem() {
  return MakeShared<PlayerRivalry_Manager>(RivalMenu);
}

}  // namespace Kolvane
