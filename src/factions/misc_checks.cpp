// The service that starts the miscellaneous checks, and those of them that keep the books.
#include "factions/misc_checks.h"

#include <algorithm>

#include "construction/api/construction.h"
#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "core/api/offhand_routine_script.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_modifiers.h"
#include "map/api/hex_gen.h"
#include "online/api/achievements.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

using DataReference::Day;

constexpr int kDaysBetweenAutoSaves = 5;

// Holds its own copy of the list, while the checks in it stay shared with the container.
class MiscCheckInitialization final
    : public IMiscCheckInitializationSystem,
      public DependsOn<IGameSaver, IDayPassSystem, IHexGeneration, IManageConstruction> {
 public:
  explicit MiscCheckInitialization(const MiscCheckList& checks) : miscChecks_(checks) {}

  // The list mixes two kinds of check, so each entry is tried as both. Starting them here, and not
  // in the constructor, lets the declared dependencies come first.
  void InitializeService() override {
    for (const Shared<MiscCheckContainer>& entry : miscChecks_) {
      if (const auto everySecond = entry.As<MiscSecondCheck>()) everySecond->CreateCheck();
      if (const auto daily = entry.As<MiscMinuteCheck>()) daily->CreateCheck();
    }
  }

 private:
  MiscCheckList miscChecks_;
};

// Daily checks that started later run after this one, and what they do would be lost on a load.
Routine SaveOnceTheDayHasBegun() {
  // Waiting until the end of the frame lets the remaining daily checks finish, so the save
  // contains their results.
  co_await EndOfFrame();
  SaveUnasked(GetSystem<IGameSaver>(), true);
}

void AutoSave() {
  // Day 0 needs its own test because 0 is divisible by 5 as well. The saves fall on days 5, 10, 15
  // and so on.
  if (Day() == 0 || Day() % kDaysBetweenAutoSaves != 0) return;
  OffhandRoutineScript::Instance->StartRoutine(SaveOnceTheDayHasBegun());
}

// `key` counts across campaigns.
void CheckLifetimeCount(const std::string& achievement, const char* key, int goal) {
  const int count = Preferences::GetInt(key);
  if (count >= goal) {
    UnlockAchievement(achievement);
  } else {
    ReportAchievementProgress(achievement, count);
  }
}

void CheckSocialStart() {
  const auto met =
      std::ranges::count_if(kOriginalComputerFactions, [](Factions other) { return FactionOf(other).discovered; });
  Log::Info("Social Start discovered: {0}", met);
  if (met >= 4) UnlockAchievement("Social Start");
}

// `phase` names the step under way, for the log should it fail.
void CheckAchievements(std::string& phase) {
  phase = "Forever War Check";
  if (Day() == 500) UnlockAchievement("The Forever War");
  phase = "Build the World Check";
  CheckLifetimeCount("Build the World", "total_dev_across_games", 5000);
  phase = "Assassination-Proof Check";
  CheckLifetimeCount("Assassination-Proof", "total_saved_assassinations", 1000);
  phase = "Taxing Spree Check";
  CheckLifetimeCount("Taxing Spree", "total_tap_outputs", 10000);
  phase = "Social Start Check";
  // Meeting four factions only counts in the first days, so the check is skipped from day 2 on.
  if (Day() <= 1) CheckSocialStart();
}

// The gain is added before the test, so a faction whose salt arrives at 0 today already loses
// revolt progress today. The loss stops at 0: 25 becomes 15, but 7 becomes 0.
void MoveSaltiness() {
  FactionTable().ForEachNonRussetOriginalFaction([](Factions, FactionData& record) {
    record.AddSaltiness(record.SaltGain);
    if (record.saltiness == 0) record.RevoltProgress = std::max(0, record.RevoltProgress - 10);
  });
}

// The test for 0 comes before the countdown, so a modifier that reaches 0 now is kept until the
// next run. A duration of 1.5 goes to 0.5, then to 0, and is removed on the third run. Negative
// durations match neither test and stay untouched.
void CountDownModifiersOf(Factions faction, FactionData& record) {
  Log::Info("Modifier removal check for {0}", faction);
  std::vector<std::string> expired;
  for (const Shared<Modifier_Class>& mod : record.modifierStorage) {
    if (faction == Factions::Russet) Log::Info("Modifier Duration: {0}", mod->duration);
    if (mod->duration == 0) expired.push_back(mod->name);
    // A part of a day counts as a whole one: below 0 the modifier would last for ever.
    if (mod->duration > 0) mod->duration = std::max(0.0, mod->duration - 1);
  }
  // Names are collected first and removed afterwards, because removing an entry inside the loop
  // could invalidate the iteration over the storage.
  for (const std::string& name : expired) GetSystem<IManageFactionModifiers>().RemoveModifier(faction, name, false);
}

void CountDownModifiers() {
  Log::Info("The faction modifier check is being checked.");
  FactionTable().ForEachOriginalFaction(CountDownModifiersOf);
}

std::string NoErrorLog() { return "NO ERROR LOG AVAILABLE"; }

}  // namespace

Shared<IMiscCheckInitializationSystem> MiscCheckSystemContainer::CreateNewSystem() {
  return MakeShared<MiscCheckInitialization>(MiscellaneousChecks);
}

Shared<GenericMinuteCheck> MiscAutoSaveCheck::CreateCheck() {
  return StartCheck<GenericMinuteCheck>("AutoSaveCheck", AutoSave, [] { return Format("Day: {0}", Day()); });
}

Shared<GenericMinuteCheck> MiscAchievementCheck::CreateCheck() {
  // Both functions below outlive this call and share the string, so the log text can read the
  // phase that the check wrote last.
  const auto phase = MakeShared<std::string>();
  return StartCheck<GenericMinuteCheck>(
      "Misc Achievement Check", [phase] { CheckAchievements(*phase); },
      [phase] { return "Issue encountered on phase: " + *phase; });
}

Shared<GenericMinuteCheck> RevoltCheck::CreateCheck() {
  Log::Info("revolt minute check add!");
  return StartCheck<GenericMinuteCheck>("Revolt Minute Check Add", MoveSaltiness, NoErrorLog);
}

Shared<GenericMinuteCheck> DailyFactionModifierCheck::CreateCheck() {
  return StartCheck<GenericMinuteCheck>("Faction Modifier Check", CountDownModifiers, NoErrorLog);
}

Shared<GenericMinuteCheck> SaltinessTotalCheck::CreateCheck() {
  return StartCheck<GenericMinuteCheck>(
      "Saltiness Total Calculation", [] {}, [] { return "NO ERROR LOG AVAILABLE FOR SALTINESSTOTALCHECK"; });
}

}  // namespace Kolvane
