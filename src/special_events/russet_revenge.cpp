/*
 * Drives the revenge event through two recurring checks, which are started both when the event
 * begins and when it is loaded. One adds a point of subjugation to each enabled faction below 100,
 * together with its price, and then tests for victory. The other now and then draws a random
 * incident. Progress and switches are read from the saved record each time, so the checks hold no
 * game state of their own.
 */
#include "special_events/russet_revenge.h"

#include <algorithm>

#include "capital/api/victory.h"
#include "core/api/checks.h"
#include "core/api/sacrifice_data.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notification_save_data.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "special_events/ui/revenge_menu.h"

namespace Kolvane {
namespace {

using Revenge = RevengeRussetsSpecialEvent;

constexpr int kFullySubjugated = 100;
// Five incidents against 80 draws make roughly one roll in sixteen bring something.
constexpr int kIncidentDraws = 80;

// Filters by the switch alone: a faction that has reached 100 is still in the result while its
// switch is on.
std::vector<Factions> FactionsBeingSubjugated() {
  std::vector<Factions> factions;
  for (const Factions faction : kOriginalComputerFactions) {
    if (Revenge::revengeData().subjugationEnabled.at(ToInt(faction))) factions.push_back(faction);
  }
  return factions;
}

void WinIfAllAreSubjugated() {
  // Looks at every entry, whether its faction is enabled or not, so a faction switched off at 60
  // holds back the victory.
  if (std::ranges::any_of(Revenge::revengeData().subjugationProgress,
                          [](int progress) { return progress < kFullySubjugated; }))
    return;
  GetSystem<IManageVictoryOptions>().WinGame(Factions::Russet, WinTypes::Revenge);
}

class SubjugationGainChecker final : public MinuteCheck {
 public:
  explicit SubjugationGainChecker(Ref<RevengeRussets_Menu> menu) : menu_(menu) {}

  void DoCheck() override {
    for (const Factions faction : FactionsBeingSubjugated()) {
      int& progress = Revenge::revengeData().subjugationProgress.at(ToInt(faction));
      // A finished faction costs nothing more. Without this skip its progress would pass 100 and
      // the penalties would go on growing.
      if (progress >= kFullySubjugated) continue;
      ++progress;
      // The percentage becomes a fraction, 2 / 100.0 = 0.02; dividing by a whole 100 would give 0.
      // The price is paid per faction, so three unfinished ones add 0.02 three times and 3
      // prestige in one run.
      AddSacrificePercentage(Revenge::SUBJUGATION_SACRIFICE_PERCENT_INCREASE / 100.0);
      AddSalt(faction, Revenge::SUBJUGATION_SALTINESS_INCREASE);
      GetData<WorldData>().localPrestige += Revenge::SUBJUGATION_PRESTIGE_INCREASE;
    }
    // Comes after the loop, so that the menu shows the new progress of all factions at once.
    menu_->Manager().UpdateObject();
    WinIfAllAreSubjugated();
  }

 private:
  Ref<RevengeRussets_Menu> menu_;
};

void RemoveTheWeak() {
  Notify(
      "There are a few russets in our nation that don't like the revenge initiative. We simply must remove them. "
      "<color=red>+150 Sacrifice</color>",
      "Removing the Weak", NotificationImages::ReligiousProphecy);
  GetData<SacrificeData>().extraSacrifice += 150;
}

void DisgustAlignment() {
  // Without an ally the drawn incident passes without a message.
  if (!PlayerHasAlly()) return;
  Notify(
      "Our alignment is disgusted at our revenge initiative. They simply don't understand what must be done. "
      "<color=red> -20 Alignment Points</color>",
      "Alignment Disgusted", NotificationImages::Betrayal);
  AddAlignment(-20);
}

void BrewResistance() {
  const std::vector<Factions> victims = FactionsBeingSubjugated();
  // Pick needs at least one candidate, and the player may have no faction enabled.
  if (victims.empty()) return;
  const Factions faction = Random::Pick(victims);
  Notify(Format("Since we are subjugating the {0} cultivar, some of them are reportedly organizing against us. What "
                "fools... <color=red>+20 {0} Revolt Progress</color>",
                faction),
         Format("{0} Resistance Brewing", faction), NotificationImages::Revolt);
  FactionOf(faction).RevoltProgress += 20;
}

void SacrificeThemselves() {
  Notify(
      "A portion of the nation, who evidently believe much differently from us, have taken to self-sacrifice in an "
      "attempt to offset the supposed damage that we are causing. What fools. <color=red>+10% Sacrifice</color>",
      "Self Sacrifice", NotificationImages::ReligiousProphecy);
  // A fraction, on the same scale as the 0.02 per point above: 0.1 is the 10% of the message.
  AddSacrificePercentage(0.1);
}

void DenounceInMedia() {
  Notify(
      "Other factions believe that our actions are atrocious, and their media is pushing for war against us. "
      "<color=red>Every Other Faction: +10 Attack Desire</color>",
      "Denouncing Media", NotificationImages::GreatSetback);
  FactionTable().ForEachNonRussetActiveFaction(
      [](Factions, FactionData& data) { data.attackRussetBonusProbability += 10; });
}

class SubjugationRepeatableEventChecker final : public Second20Check {
  void DoCheck() override { Revenge::RollIncident(); }
};

}  // namespace

// RevengeData has to be set before the first call, as it is dereferenced here.
RevengeRussetData& RevengeRussetsSpecialEvent::revengeData() { return *GetData<NotificationSaveData>().RevengeData; }

void RevengeRussetsSpecialEvent::RollIncident() {
  // The draw is also the index into this list. A sixth entry would therefore raise the chance of
  // an incident to about 6 in 80 and leave that of the others as it was.
  constexpr std::array kIncidents = {RemoveTheWeak, DisgustAlignment, BrewResistance, SacrificeThemselves,
                                     DenounceInMedia};
  const std::size_t draw = Random::Range(0, kIncidentDraws);
  if (draw < kIncidents.size()) kIncidents[draw]();
}

void RevengeRussetsSpecialEvent::SpecialEventStart() {
  SpecialEvent::SpecialEventStart();
  StartChecks();
  revengeMenu->EnableMenu();
}

void RevengeRussetsSpecialEvent::SpecialEventEndEffects() {
  SpecialEvent::SpecialEventEndEffects();
  WinIfAllAreSubjugated();
}

// Unlike a fresh start, loading restarts the checks without opening the menu.
void RevengeRussetsSpecialEvent::SpecialEventLoad() {
  SpecialEvent::SpecialEventLoad();
  StartChecks();
}

void RevengeRussetsSpecialEvent::ButtonAction() { revengeMenu->EnableMenu(); }

void RevengeRussetsSpecialEvent::StartChecks() {
  StartCheck<SubjugationGainChecker>(revengeMenu);
  StartCheck<SubjugationRepeatableEventChecker>();
}

}  // namespace Kolvane
