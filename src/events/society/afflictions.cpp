// Potato beetles in the fields, and tuberculosis in the palace.
#include "notifications/api/event_effects.h"

namespace Kolvane {
namespace {

struct PotatoBeetlesStartEvent : DecisionClassBasisMethods {
  PotatoBeetlesStartEvent() : DecisionClassBasisMethods("Potato Beetles", {StageTag::End, PulseTag::Sec, 0.004}) {}
  // Kept back while Red is the player's rival, however the pulse turns out.
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && PlayerRival() != Factions::Red; }
};

// With no NotificationResult here, not even a ResetPulse is called by this type; answers go to the
// base class.
struct WarAgainstBeetleEvent : FollowUpEvent {
  WarAgainstBeetleEvent() : FollowUpEvent("War Against the Beetle", 45, PulseTag::Sec) {}
};

struct BeetleClaimsEvent : FollowUpEvent {
  BeetleClaimsEvent() : FollowUpEvent("Beetle Claims", 45, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // The choice is between a gain of 5 happiness and 10 more rivalry; other answers only reset
    // the pulse.
    if (decision == 0) AddHappiness(5);
    if (decision == 1) AddRivalry(10);
  }
};

struct TuberculosisDecision : DecisionClassBasisMethods {
  TuberculosisDecision() : DecisionClassBasisMethods("Tuberculosis!", {StageTag::Early, PulseTag::Sec20, 0.05}) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // Only decision 1 is paid for, with 250 potatoes. Every other answer is free at this point.
    if (decision == 1) AddSafePlayerPotatoes(-250);
  }
};

struct TuberculosisCuredEvent : FollowUpEvent {
  TuberculosisCuredEvent() : FollowUpEvent("Tuberculosis Cured", 10, PulseTag::Sec) {}
};

struct TuberculosisPainEvent : FollowUpEvent {
  TuberculosisPainEvent() : FollowUpEvent("Tuberculosis Pain", 10, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    // No answer averts this: the decision isn't read, and the life is lost whenever the result
    // arrives.
    LoseLife();
  }
};

const EventFamily<PotatoBeetlesStartEvent, WarAgainstBeetleEvent, BeetleClaimsEvent, TuberculosisDecision,
                  TuberculosisCuredEvent, TuberculosisPainEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
