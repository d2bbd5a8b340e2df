// Strokes of good and bad luck.

#include "capital/api/sacrifice.h"
#include "military/api/military_data.h"
#include "notifications/api/event_effects.h"
#include "research/api/research_data.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

// ---- The heat wave

struct HeatWaveDecision : DecisionClassBasisMethods {
  HeatWaveDecision() : DecisionClassBasisMethods("Heat Wave", {StageTag::End, PulseTag::Sec, 0.18}) {}
  // The pulse alone is not enough: the player's military data must have fry set as well.
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && GetData<MilitaryData>().fry; }
  void NotificationResult(int decision) override {
    // Comes before the early return, so that refusing resets the pulse too.
    ResetPulse();
    if (decision != 0) return;
    // Accepting costs a tenth of the stock, so 3000 potatoes become 2700, and three points in one
    // research tree.
    ScalePlayerPotatoes(0.9);
    AddResearchPoints(ResearchTree::Intatergence, -3);
  }
};

// The first answer adds 12 to whatever fryProbability already holds, so repeated reliefs add up.
// The second leaves it alone and gives a ranged attack modifier instead.
struct HeatReliefDecision : FollowUpEvent {
  HeatReliefDecision() : FollowUpEvent("Heat Relief", 20, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) GetData<MilitaryData>().fryProbability += 12;
    if (decision == 1) AddPlayerModifier("Heat Beams", ModifierImages::RangedUp, {{RangedAP, 0.05}});
  }
};

// ---- Jack the Peeler

struct Jack_the_Peeler_Event : DecisionClassBasisMethods {
  // Overrides nothing, so both its condition and its result are those of the base class. What
  // follows from the answer is in the follow-up events below.
  Jack_the_Peeler_Event() : DecisionClassBasisMethods("Jack the Peeler", {StageTag::Mid, PulseTag::Sec40, 5}) {}
};

// Only the first answer costs potatoes; the others just reset the pulse.
struct JackBackDecision : FollowUpEvent {
  JackBackDecision() : FollowUpEvent("Jack's Back?", 30, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) AddSafePlayerPotatoes(-1000);
  }
};

// Here it is the second answer that has an effect, a payment of 300 potatoes.
struct MerchantComesDecision : FollowUpEvent {
  MerchantComesDecision() : FollowUpEvent("Merchant Comes", 30, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 1) AddPlayerPotatoes(300);
  }
};

// The life is lost whatever the player answers.
struct PeelEventEnd : FollowUpEvent {
  PeelEventEnd() : FollowUpEvent("THE PEEL", 20, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    LoseLife();
  }
};

// ---- The lottery

struct LotteryDecisionClass : DecisionClassBasisMethods {
  LotteryDecisionClass() : DecisionClassBasisMethods("Lottery", {StageTag::Mid, PulseTag::Sec, 0.2}) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 1) AddPlayerPotatoes(40);
  }
};

// A consolation of one happiness, whichever answer is given.
struct PlimskWonDecisionEnd : FollowUpEvent {
  PlimskWonDecisionEnd() : FollowUpEvent("Plimsk Won", 30, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddHappiness(1);
  }
};

struct PlayerWonDecisionEnd : FollowUpEvent {
  PlayerWonDecisionEnd() : FollowUpEvent("YOU WON!", 30, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddPlayerPotatoes(10);
  }
};

// ---- The stranger

struct MysteryStrangerEventComes : DecisionClassBasisMethods {
  // The stranger adds 8 to the development cap whatever the answer. The three follow-ups ignore
  // the answer too: one gives a spy, one a further 5 on the cap, and one takes a life.
  MysteryStrangerEventComes()
      : DecisionClassBasisMethods("Mystery Stranger", {.pulse = PulseTag::Min, .probability = 0.5}) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddDevelopmentCap(8);
  }
};

struct MysterySpyEvent : FollowUpEvent {
  MysterySpyEvent() : FollowUpEvent("Mystery Spy", 10, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddSpies(1);
  }
};

struct MysteryArchitectEvent : FollowUpEvent {
  MysteryArchitectEvent() : FollowUpEvent("Mystery Architect", 10, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddDevelopmentCap(5);
  }
};

struct MysteryAssassinEvent : FollowUpEvent {
  MysteryAssassinEvent() : FollowUpEvent("Mystery Assassin", 10, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    LoseLife();
  }
};

// ---- New ideas

struct NewDevelopmentsDecision : DecisionClassBasisMethods {
  NewDevelopmentsDecision()
      : DecisionClassBasisMethods("New Developments", {.pulse = PulseTag::Min, .probability = 5}) {}
  bool IsDue() override {
    // The player must own more than ten times the current sacrifice. At a sacrifice of 50, 501
    // potatoes will do and 500 will not. The earliest possible day is 11.
    return ProbabilityPulseTimeAllowed() && Day() > 10 &&
           10 * GetSystem<ISacrifice>().PotatoSacrifice() < PlayerPotatoCount();
  }
  void NotificationResult(int decision) override {
    ResetPulse();
    // Both ideas raise Sacrifice by 0.1, so the choice is between 6 on the development cap and 10
    // on farm gain. Any other answer brings neither the gain nor the higher sacrifice.
    if (decision == 0) {
      AddPlayerModifier("Architecture Developments", ModifierImages::Builder, {{Sacrifice, 0.1}});
      AddDevelopmentCap(6);
    } else if (decision == 1) {
      AddPlayerModifier("Agriculture Developments", ModifierImages::Harvest, {{Sacrifice, 0.1}, {FarmGain, 10}});
    }
  }
};

struct WeirdBehaviourDecision : DecisionClassBasisMethods {
  WeirdBehaviourDecision()
      : DecisionClassBasisMethods("Weird Behaviour", {.pulse = PulseTag::Sec, .probability = 0.5}) {}
  // Comes with the sixteenth technology at the earliest, since 15 fails the test. The answer has
  // no effect of its own here, as the result is left to the base class.
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && GetData<ResearchData>().sTechs > 15; }
};

struct NewDrugDecision : FollowUpEvent {
  NewDrugDecision() : FollowUpEvent("New Drug", 30, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // Distribution trades 20 of farm gain for 1 of happiness gain, both in one modifier. The
    // second answer costs 3 happiness once and leaves the farms alone.
    if (decision == 0)
      AddPlayerModifier("Drug Distributed", ModifierImages::Harvest, {{FarmGain, -20}, {HappinessGain, 1}});
    if (decision == 1) AddHappiness(-3);
  }
};

// The list has to name all sixteen structs above, because nothing else in this file makes use of
// them.
const EventFamily<HeatWaveDecision, HeatReliefDecision, Jack_the_Peeler_Event, JackBackDecision, MerchantComesDecision,
                  PeelEventEnd, LotteryDecisionClass, PlimskWonDecisionEnd, PlayerWonDecisionEnd,
                  MysteryStrangerEventComes, MysterySpyEvent, MysteryArchitectEvent, MysteryAssassinEvent,
                  NewDevelopmentsDecision, WeirdBehaviourDecision, NewDrugDecision>
    kEvents;

}  // namespace
}  // namespace Kolvane
