// Events about the player's rival and ally.

#include "factions/api/relations.h"
#include "notifications/api/event_effects.h"

namespace Kolvane {
namespace {

// ---- The double agent

struct DoubleAgentDecision : DecisionClassBasisMethods {
  DoubleAgentDecision() : DecisionClassBasisMethods("Double Agent!", {.pulse = PulseTag::Sec20, .probability = 1.5}) {}
  // Without a rival there is nobody for the agent to work for, so a pulse that allows the event is
  // not enough.
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && PlayerHasRival(); }
  void NotificationResult(int decision) override {
    ResetPulse();
    // Only answer 2 keeps the spy; both 0 and 1 cost one.
    if (decision != 2) AddSpies(-1);
  }
};

// The player picks the loss: 3 happiness with the first answer, one spy with the second.
struct TooTrustedDecision : FollowUpEvent {
  TooTrustedDecision() : FollowUpEvent("Too Trusted", 15, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) AddHappiness(-3);
    if (decision == 1) AddSpies(-1);
  }
};

// Rivalry grows by 10 whatever the answer.
struct DoubleThreatDecision : FollowUpEvent {
  DoubleThreatDecision() : FollowUpEvent("Double Threat!", 30, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddRivalry(10);
  }
};

// The lost spy comes with some relief, as rivalry falls by 5. The answer changes nothing.
struct GoodbyeAgentsDecision : FollowUpEvent {
  GoodbyeAgentsDecision() : FollowUpEvent("Agent Gone!", 30, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddRivalry(-5);
    AddSpies(-1);
  }
};

// ---- The rival

struct Expel_Rivals_Decision : DecisionClassBasisMethods {
  Expel_Rivals_Decision() : DecisionClassBasisMethods("Expel Rivals!", {StageTag::Mid, PulseTag::Min, 1}) {}
  // The cheap conditions come first, so the pulse is consulted only from day 9 on and while there
  // is a rival.
  bool IsDue() override { return Day() > 8 && PlayerHasRival() && ProbabilityPulseTimeAllowed(); }
  // The second answer is the harsher one: it costs one more happiness and adds two more rivalry
  // than the first, and brings 2 on the development cap for it.
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) {
      AddHappiness(-3);
      AddRivalry(8);
    } else if (decision == 1) {
      AddHappiness(-4);
      AddRivalry(10);
      AddDevelopmentCap(2);
    }
  }
};

struct Training_Accident_Event : DecisionClassBasisMethods {
  Training_Accident_Event()
      : DecisionClassBasisMethods("Training Accident", {.pulse = PulseTag::Sec, .probability = 0.025}) {}
  // The result may add salt to the rival's faction, so the event is kept from coming up while that
  // is NoFaction.
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && PlayerRival() != Factions::NoFaction; }
  // Exactly one of the two lines applies: the first answer lowers rivalry by 10, and any other
  // gives the rival 15 salt.
  void NotificationResult(int decision) override {
    if (decision == 0) AddRivalry(-10);
    if (decision != 0) AddSalt(PlayerRival(), 15);
  }
};

// ---- The ally

struct GiftRecievedEvent : DecisionClassBasisMethods {
  GiftRecievedEvent() : DecisionClassBasisMethods("Gift Recieved", {.pulse = PulseTag::Sec20, .probability = 20}) {}
  bool IsDue() override {
    // An alignment of exactly 80 is enough. The ally is tested first, so the value is read only
    // when there is one.
    return PlayerHasAlly() && GetSystem<IManagePlayerAlignment>().AlignmentValue() >= 80 &&
           ProbabilityPulseTimeAllowed();
  }
  // Potatoes or happiness, and neither answer has a cost.
  void NotificationResult(int decision) override {
    if (decision == 0) AddPlayerPotatoes(500);
    if (decision == 1) AddHappiness(10);
  }
};

struct GoodRelationsDecision : DecisionClassBasisMethods {
  GoodRelationsDecision()
      : DecisionClassBasisMethods("Good Relations", {.pulse = PulseTag::Sec, .probability = 0.16}) {}
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && PlayerHasAlly(); }
  void NotificationResult(int decision) override {
    ResetPulse();
    // Refusing ends here with only the pulse reset. Accepting gives the ally a tenth of the stock,
    // so 5000 potatoes become 4500, for 10 alignment.
    if (decision != 0) return;
    ScalePlayerPotatoes(0.9);
    AddAlignment(10);
  }
};

// A new event about the rival or the ally has to be added to these eight, or nothing would use it.
const EventFamily<DoubleAgentDecision, TooTrustedDecision, DoubleThreatDecision, GoodbyeAgentsDecision,
                  Expel_Rivals_Decision, Training_Accident_Event, GiftRecievedEvent, GoodRelationsDecision>
    kEvents;

}  // namespace
}  // namespace Kolvane
