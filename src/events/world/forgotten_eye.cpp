// The digsite and its flower: the only way for the Lamiiad flower into the clay pot.
#include "capital/api/clay_pot.h"
#include "notifications/api/event_effects.h"

namespace Kolvane {
namespace {

IClayPotHandler& ClayPot() { return GetSystem<IClayPotHandler>(); }

struct MysticalDigsiteDecision : DecisionClassBasisMethods {
  MysticalDigsiteDecision()
      : DecisionClassBasisMethods("Mythical Digsite", {StageTag::None, PulseTag::Sec10, 0.0008}) {}
  // The plant test comes before the pulse, so while something grows in the pot, or before day 30,
  // the pulse is not asked at all.
  bool IsDue() override {
    return Day() >= 30 && GetData<WorldData>().currentPlant == ClayPotPlants::NoPlant && ProbabilityPulseTimeAllowed();
  }
  void NotificationResult(int decision) override {
    ResetPulse();
    // Only answer 0 pays the 1000 potatoes; any other answer just resets the pulse.
    if (decision == 0) AddSafePlayerPotatoes(-1000);
  }
};

struct ProtectedDigsiteEnding : FollowUpEvent {
  ProtectedDigsiteEnding() : FollowUpEvent("Protected Digsite", 30, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    // The answer makes no difference here: the share falls by 0.2, four times the 0.05 of turning
    // down the flower in ForgottenEyeDecision.
    AddSacrificePercentage(-0.2);
  }
};

struct ForgottenEyeDecision : FollowUpEvent {
  ForgottenEyeDecision() : FollowUpEvent("The Forgotten Eye", 60, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) {
      // From here on the two growth events below have a plant to raise.
      ClayPot().EnableClayPot(ClayPotPlants::LamiiadFlower);
    } else {
      AddHappiness(15);
      AddSacrificePercentage(-0.05);
    }
  }
};

struct EyeGrowsEvent : FollowUpEvent {
  EyeGrowsEvent() : FollowUpEvent("The Eye Grows", 12, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    ClayPot().IncreaseClayPotLevel();
  }
};

struct ANewFlowerEvent : FollowUpEvent {
  ANewFlowerEvent() : FollowUpEvent("A New Flower?", 12, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    // The same single step as in EyeGrowsEvent, so a story that runs through both raises the pot
    // by two levels.
    ClayPot().IncreaseClayPotLevel();
  }
};

struct AnalyzingForgottenEyeDecision : FollowUpEvent {
  AnalyzingForgottenEyeDecision() : FollowUpEvent("Analyzing the Forgotten Eye", 60, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // Answer 1 keeps the flower, so it must leave before the pot is disabled. The other two give
    // the flower up, for 5000 potatoes (0) or 3 points in the research trees (2).
    if (decision == 1) return;
    if (decision == 0) AddPlayerPotatoes(5000);
    if (decision == 2) AddAllResearchPoints(3);
    ClayPot().DisableClayPot();
  }
};

const EventFamily<MysticalDigsiteDecision, ProtectedDigsiteEnding, ForgottenEyeDecision, EyeGrowsEvent, ANewFlowerEvent,
                  AnalyzingForgottenEyeDecision>
    kEvents;

}  // namespace
}  // namespace Kolvane
