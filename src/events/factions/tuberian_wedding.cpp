// A marriage with the Yellows, and what can be inherited from it.

#include "capital/api/victory_points.h"
#include "core/api/extension_methods.h"
#include "events/statecraft.h"
#include "map/api/hex_info.h"
#include "notifications/api/event_effects.h"
#include "online/api/achievements.h"

namespace Kolvane {
namespace {

// ---- The wedding

struct NotReallyLoveEvent : DecisionClassBasisMethods {
  NotReallyLoveEvent() : DecisionClassBasisMethods("Not Really Love", {StageTag::None, PulseTag::None, 0.6}) {}
  bool IsDue() override {
    // Day 21 is the earliest possible day, and Yellow must hold no grudge: a Saltiness of exactly
    // 0 still passes.
    return ProbabilityPulseTimeAllowed() && FactionOf(Factions::Yellow).Saltiness() <= 0 && Day() > 20 &&
           PlayerAlignment() == Factions::Yellow;
  }
  // Any choice but the first is a refusal and costs 5 alignment. Accepting gives up a builder slot
  // in return for 20 alignment, and only then does Yellow speak.
  void NotificationResult(int decision) override {
    if (decision != 0) return AddAlignment(-5);
    GetData<BuildingData>().RemoveBuilderSlot();
    AddAlignment(20);
    HaveWords(Factions::Yellow, {.message = "What a wonderous decision! I'm so glad that you agreed to such a merry "
                                            "proposal. We will prosper from this, I assure you.",
                                 .mood = "HAPPY",
                                 .reply = "I'm sure the two will love each other very much.",
                                 .lastWord = "What does love have to do with it? How silly. Haha!"});
  }
};

struct FundingWeddingEvent : FollowUpEvent {
  FundingWeddingEvent() : FollowUpEvent("Funding the Wedding", 20) {}
  // The price is looked up by choice: 5000 for the first, 2500 for the second, 750 for the third.
  // A fourth option would need its own entry, since at() throws on an index past the end.
  void NotificationResult(int decision) override { AddSafePlayerPotatoes(-std::array{5000, 2500, 750}.at(decision)); }
};

struct WeddingToRememberEvent : FollowUpEvent {
  WeddingToRememberEvent() : FollowUpEvent("A Wedding to Remember", 25) {}
  void NotificationResult(int) override { AddHappiness(10); }
};

struct TuberianWeddingEvent : FollowUpEvent {
  TuberianWeddingEvent() : FollowUpEvent("The Tuberian Wedding", 20) {}
  // This step only tells the story; the choice changes nothing.
  void NotificationResult(int) override {}
};

struct WeddingDisasterEvent : FollowUpEvent {
  WeddingDisasterEvent() : FollowUpEvent("Wedding Disaster", 20) {}
  // NotReallyLoveEvent wants Yellow's Saltiness at 0 or below, so these 10 points can hold back
  // another proposal until they are worked off.
  void NotificationResult(int) override { AddSalt(Factions::Yellow, 10); }
};

struct CarolaLeftBehindEvent : FollowUpEvent {
  CarolaLeftBehindEvent() : FollowUpEvent("Carola Left Behind", 20) {}
  // Each choice has its own reward and none has a cost: 3 research points, 10 alignment, or a
  // single potato with an achievement.
  void NotificationResult(int decision) override {
    if (decision == 0) AddResearchPoints(ResearchTree::Intatergence, 3);
    if (decision == 1) AddAlignment(10);
    if (decision == 2) {
      AddPlayerPotatoes(1);
      UnlockAchievement("Goodbye, Carola");
    }
  }
};

// ---- The will

struct TuberianLetterDecision : FollowUpEvent {
  TuberianLetterDecision() : FollowUpEvent("Tuberian Letter", 180) {}
  void NotificationResult(int decision) override {
    // Only the second choice sends money; any other leaves the player's potatoes alone.
    if (decision == 1) AddSafePlayerPotatoes(-2500);
  }
};

struct TuberianTragedyEvent : FollowUpEvent {
  TuberianTragedyEvent() : FollowUpEvent("Tuberian Tragedy!", 180) {}
  void NotificationResult(int) override {}
};

// Filters Yellow's land by the will, shuffles it and takes provinces from the front. Without the
// shuffle the same provinces would come first every time. If fewer match than the limit, the
// player simply gets those.
void InheritYellowLand(int mostProvinces, const ProvinceTest& isInWill) {
  ProvinceList estate = ProvincesWhere(LandOf(Factions::Yellow), isInWill);
  Extension_Methods::Shuffle(estate);
  for (const Ref<Hex_Info>& province : FirstProvinces(estate, mostProvinces)) {
    // Recorded before the province changes hands, so the entry holds the loyalty the city had
    // under Yellow. A city in Yellow's hands that is loyal to a third faction counts under that
    // faction, not under Yellow.
    if (province->city()) FactionOf(Factions::Russet).VictoryPoints->ConqueredCities.push_back(province->loyalty());
    province->FactionChange(Factions::Russet);
    province->DiscoverMapRadius();
  }
}

struct LargeTuberianInheritanceEvent : FollowUpEvent {
  LargeTuberianInheritanceEvent() : FollowUpEvent("Large Tuberian Inheritance", 30) {}
  // Cities are allowed here, so this inheritance can also add to the conquered cities.
  void NotificationResult(int) override { InheritYellowLand(7, IsUndisturbed); }
};

struct NormalTuberianInheritanceEvent : FollowUpEvent {
  NormalTuberianInheritanceEvent() : FollowUpEvent("Tuberian Inheritance", 30) {}
  void NotificationResult(int) override {
    // Cities are left out of the will, so the conquered cities list isn't touched by this smaller
    // inheritance.
    InheritYellowLand(4, [](const Hex_Info& province) { return !province.city() && IsUndisturbed(province); });
  }
};

const EventFamily<NotReallyLoveEvent, FundingWeddingEvent, WeddingToRememberEvent, TuberianWeddingEvent,
                  WeddingDisasterEvent, CarolaLeftBehindEvent, TuberianLetterDecision, TuberianTragedyEvent,
                  LargeTuberianInheritanceEvent, NormalTuberianInheritanceEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
