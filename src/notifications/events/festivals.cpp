// The days that everyone remembers: a prophecy, a race and a feast.

#include "notifications/api/event_effects.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

// ---- Doomsday

struct PossibleDoomsdayDecision : DecisionClassBasisMethods {
  PossibleDoomsdayDecision() : DecisionClassBasisMethods("Doomsday?", {StageTag::Early, PulseTag::Sec, 1}) {}
  // The day is tested first, so the pulse is not consulted before day 5.
  bool IsDue() override { return Day() >= 5 && ProbabilityPulseTimeAllowed(); }
  void NotificationResult(int decision) override {
    ResetPulse();
    // Only this answer has a price: at a factor of 0.9, a stock of 2000 becomes 1800.
    if (decision == 0) ScalePlayerPotatoes(0.9);
  }
};

// The answer is ignored; everyone's salt goes up by 20 either way.
struct ActuallyDoomdayDecision : FollowUpEvent {
  ActuallyDoomdayDecision() : FollowUpEvent("DOOMSDAY!", 8, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddSaltToAll(20);
  }
};

// ---- The sack race

struct PotatoSackRaceDecisions : DecisionClassBasisMethods {
  PotatoSackRaceDecisions() : DecisionClassBasisMethods("Potato Sack Race") {}
  // True during day 60 alone; on days 59 and 61 the race is not due.
  bool IsDue() override { return Day() == 60; }
  // The first answer is paid for in happiness and the second in potatoes. Any other costs nothing.
  void NotificationResult(int decision) override {
    if (decision == 0) AddHappiness(-5);
    if (decision == 1) AddSafePlayerPotatoes(-4000);
  }
};

// Both answers are worth 10 points, and the choice is whether they go to the alliance or to the
// rivalry.
struct SackCompetitionDecision : FollowUpEvent {
  SackCompetitionDecision() : FollowUpEvent("Sack Competition", 15) {}
  void NotificationResult(int decision) override {
    if (decision == 0) AddAlignment(10);
    if (decision == 1) AddRivalry(10);
  }
};

struct F1SackDecision : FollowUpEvent {
  F1SackDecision() : FollowUpEvent("F1 Sack", 15) {}
  void NotificationResult(int) override { AddHappiness(5); }
};

// Takes back half of the salt that the doomsday event adds to all.
struct FairRaceDecision : FollowUpEvent {
  FairRaceDecision() : FollowUpEvent("Fair Race", 15) {}
  void NotificationResult(int) override { AddSaltToAll(-10); }
};

// ---- Sprout Day

struct Sprout_Day_Decision_Tree : DecisionClassBasisMethods {
  Sprout_Day_Decision_Tree() : DecisionClassBasisMethods("Sprout Day!") {}
  bool IsDue() override { return Day() == 45; }
  // The first answer costs three times as much as the second, 3000 against 1000 potatoes.
  void NotificationResult(int decision) override {
    if (decision == 0) AddSafePlayerPotatoes(-3000);
    if (decision == 1) AddSafePlayerPotatoes(-1000);
  }
};

// The one ending of Sprout Day that works through a modifier on happiness gain. The other two
// change happiness directly, by 20 or by -25.
struct UltraSproutyDecisionEnd : FollowUpEvent {
  UltraSproutyDecisionEnd() : FollowUpEvent("Ultra Sprouty!", 60) {}
  void NotificationResult(int) override {
    AddPlayerModifier("Sprout Day", ModifierImages::HappyUp, {{HappinessGain, 2}});
  }
};

struct FestiveDecisionEnd : FollowUpEvent {
  FestiveDecisionEnd() : FollowUpEvent("Festive!", 60) {}
  void NotificationResult(int) override { AddHappiness(20); }
};

struct EbesqueezerDecisionEnd : FollowUpEvent {
  EbesqueezerDecisionEnd() : FollowUpEvent("Ebesqueezer", 60) {}
  void NotificationResult(int) override { AddHappiness(-25); }
};

// Nothing else here mentions the ten structs, and they cannot be named from outside this file. A
// new event therefore needs an entry in this list, or it stays unknown to the rest of the program.
const EventFamily<PossibleDoomsdayDecision, ActuallyDoomdayDecision, PotatoSackRaceDecisions, SackCompetitionDecision,
                  F1SackDecision, FairRaceDecision, Sprout_Day_Decision_Tree, UltraSproutyDecisionEnd,
                  FestiveDecisionEnd, EbesqueezerDecisionEnd>
    kEvents;

}  // namespace
}  // namespace Kolvane
