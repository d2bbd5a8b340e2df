/*
 * Runs the shared project to cure the blight, from its opening to the rewards. The start opens an
 * account for each original faction, and computer factions then pay in potatoes while random
 * incidents add points. Another check watches the total and ends the event once it reaches
 * kPointsNeeded. The end effects pay every donor by its account, remove the blight and stop it
 * from growing. The accounts are in the saved record, so loading only has to start the checks
 * again.
 */
#include "special_events/blight/cure_project.h"

#include "ai/api/ai_base_values.h"
#include "core/api/checks.h"
#include "core/api/extension_methods.h"
#include "core/api/faction_descriptions.h"
#include "core/api/periodic_rng.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notification_save_data.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "special_events/api/blight.h"
#include "special_events/ui/cure_menu.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;
using Project = BlightCureSpecialEvent;

constexpr int kLeastDonorPotatoes = 3000;
constexpr int kPotatoesPerDonatedPoint = 500;
constexpr int kRewardPotatoesPerPoint = 25;
constexpr int kLeastIncidentDraw = 9501;  // of 0 to 9999

// Needs the faction's account to exist, which is so only once SpecialEventStart has run.
void Donate(Factions faction, int points) { Project::eventData().Account(faction) += points; }

class DonateToBlightCureCheck final : public Second20Check {
  void DoCheck() override {
    // This check never stops itself, so the test is what ends the donations when the project is
    // over.
    if (!SpecialEventRuns(SpecialEventTypes::BlightCure)) return;
    FactionTable().ForEachNonRussetOriginalFaction([](Factions faction, FactionData& data) {
      if (data.Potatoes <= kLeastDonorPotatoes) return;
      const AI_Base_Values& character = FactionDescriptions().Behaviour(faction);
      // The sum of the two traits is the low end of the draw. A higher sum leaves fewer numbers
      // besides 9 and so makes a gift likelier; the clamp keeps the low end from passing 9.
      if (Random::Range(Clamp(character.Research + character.Diplomatic, 0, 9), 10) != 9) return;
      const int points = Random::Range(1, 4);
      // Two points cost 1000 potatoes, so a faction with 3200 is left with 2200.
      data.Potatoes -= kPotatoesPerDonatedPoint * points;
      Donate(faction, points);
    });
  }
};

class BlightCureFoundCheck final : public SecondCheck {
 public:
  explicit BlightCureFoundCheck(Ref<BlightCure_Menu> menu) : menu_(menu) {}

  void DoCheck() override {
    // Keeps the figures current while the menu is open. It comes before the test of the total, so
    // the last donation is shown too.
    if (menu_->panel->activeSelf()) menu_->Manager().UpdateObject();
    if (Project::eventData().TotalDonationPoints() < Project::kPointsNeeded) return;
    // Stops first, so that the event is ended, and the rewards paid, only once.
    Stop();
    EndSpecialEvent(SpecialEventTypes::BlightCure);
  }

 private:
  Ref<BlightCure_Menu> menu_;
};

void AdvanceALittle(Factions faction) {
  Notify(Format("After several hours of sleepless research, it seems as if the {0} faction has made some advancements "
                "to finding the cure. +8 Research Points Donated to the Cure by the {0}s",
                NameOfFaction(faction)),
         "Minor Cure Project Advancement", NotificationImages::BlightCure);
  Donate(faction, 8);
}

void AllocateEnzymes(Factions faction) {
  const std::string name = NameOfFaction(faction);
  // Runs when the player answers, after this function has returned, so it holds its own copy of
  // the faction. No points are given before that.
  const ChoiceAction allocate = [faction](int option) {
    option == 0 ? Donate(faction, 15) : Donate(Factions::Russet, 5);
  };
  Notify(Notification_Class("Resoruce Allocations for Cure",
                            Format("We've found some extra promising enzymes to research in our search for the cure. "
                                   "However, the {0} may be more suited towards researching them.",
                                   name),
                            NotificationImages::BlightCure, allocate, {Format("Give to {0}s.", name), "It's ours!"},
                            {Format("+15 Research Points Donated to the Cure by the {0}s", name),
                             "+5 Research Points Donated to the Cure by the Russets"}));
}

void BreakThrough(Factions faction) {
  Notify(Format("Finally, good news! It seems as if the {0} faction has made a major breakthrough to finding the "
                "blight cure. +25 Research Points Donated to the Cure by the {0}s",
                NameOfFaction(faction)),
         "Major Cure Project Advancement", NotificationImages::BlightCure);
  Donate(faction, 25);
}

class BlightCureExtraEventsCheck final : public Second20Check {
  void DoCheck() override { Project::RollIncident(); }
};

// The limits are exclusive. Above 300 the fighting modifier takes the place of the 10000 potatoes,
// and above 400 the second modifier comes on top of it. With 250 points a faction gets 10000 +
// 6250 = 16250 potatoes; with 450 it gets both modifiers and 11250.
void RewardComputerDonor(Factions faction, int points) {
  if (points > 400) AddFactionModifier(faction, "Blight Cure Saviors", ModifierImages::Prestige, {{SaltinessGain, 1}});
  if (points > 300) {
    AddFactionModifier(faction, "Blight Cure Heroes", ModifierImages::Prestige, {{AllAP, 0.15}, {AllHP, 0.15}});
  } else if (points > 200) {
    FactionOf(faction).Potatoes += 10000;
  }
  FactionOf(faction).Potatoes += kRewardPotatoesPerPoint * points;
}

// Unlike the computer factions' rewards, these tiers add up: 250 points bring the salt reduction,
// the happiness and 6250 potatoes. The later texts start with a comma, which works because whoever
// passes a higher limit has passed 125 as well.
void RewardPlayer(int points) {
  std::string rewards;
  if (points > 125) {
    AddSaltToAll(-50);
    rewards = "All Factions: -50 Salt";
  }
  if (points > 200) {
    AddHappiness(75);
    rewards += ", +75 Happiness";
  }
  if (points > 300) {
    AddModifierToAll("Blight Cure Grateful", ModifierImages::Cultured, {{SaltinessGain, -1}});
    rewards += ", Gain Modifier -1 Salt Gain";
  }
  AddPlayerPotatoes(kRewardPotatoesPerPoint * points);
  Notify(
      "Hurrah! The blight cure has finally been found. The dark days are over. <color=green>All tiles have blight "
      "removed. Blight no longer spreads. " +
          rewards + "</color>",
      "The Cure Found", NotificationImages::BlightCure);
}

// Curing alone would not last, since provinces could gain progress again. DailyGain returns 0 for
// a modifier of -1 or less, which is what the second loop relies on.
void EndTheBlight() {
  for (const Ref<Hex_Info>& province : AllLand()) {
    if (province->IsBlighted()) GetSystem<IBlightSystem>().RemoveBlightFromTile(*province);
  }
  // So far below -1 that nothing can start the spread again.
  FactionTable().ForEachActiveFaction([](Factions, FactionData& data) { data.blightGainModifier -= 1000; });
}

}  // namespace

BlightCureEventData& BlightCureSpecialEvent::eventData() { return *GetData<NotificationSaveData>().BlightCureData; }

void BlightCureSpecialEvent::RollIncident() {
  // Draws from 9501 to 9999 go on, which is 499 in 10000, or about one in twenty.
  if (eventData().EventEnded || PeriodicRNGContainer::R10kSecond < kLeastIncidentDraw) return;
  const Factions faction = Random::Pick(FactionTable().Keys());
  // A pick of the player or of a later faction such as the Blighted is dropped, not drawn again,
  // so incidents are rarer than the draw alone suggests.
  if (!Extension_Methods::OriginalNonPlayerFactions(faction)) return;
  constexpr std::array kIncidents = {AdvanceALittle, AllocateEnzymes, BreakThrough};
  Random::Pick(kIncidents)(faction);
}

void BlightCureSpecialEvent::SpecialEventStart() {
  // The accounts must exist before the checks start, because donating and rewarding both look them
  // up.
  FactionTable().ForEachOriginalFaction([](Factions faction, FactionData&) {
    eventData().donatedResearchPoints.push_back({faction, 0});
  });
  StartChecks();
  // The Blighted can be given a modifier only if they have risen; their event running is the sign
  // of that.
  if (SpecialEventRuns(SpecialEventTypes::BlightFaction)) {
    AddFactionModifier(Factions::Blighted, "Cure Search", ModifierImages::Syringe, {{AllAP, -0.5}});
  }
  cureMenu->EnableMenu();
  SpecialEvent::SpecialEventStart();
}

void BlightCureSpecialEvent::SpecialEventEndEffects() {
  cureMenu->DisableMenu();
  // The rewards are worked out from the accounts, the player's last, and the base closes the event
  // after everything else.
  for (const Factions faction : kOriginalComputerFactions) RewardComputerDonor(faction, eventData().Account(faction));
  RewardPlayer(eventData().Account(Factions::Russet));
  EndTheBlight();
  SpecialEvent::SpecialEventEndEffects();
}

// Opens no accounts, as they come with the saved record and would otherwise be there twice.
void BlightCureSpecialEvent::SpecialEventLoad() {
  SpecialEvent::SpecialEventLoad();
  StartChecks();
}

void BlightCureSpecialEvent::ButtonAction() { cureMenu->EnableMenu(); }

void BlightCureSpecialEvent::StartChecks() {
  StartCheck<DonateToBlightCureCheck>();
  StartCheck<BlightCureFoundCheck>(cureMenu);
  StartCheck<BlightCureExtraEventsCheck>();
}

}  // namespace Kolvane
