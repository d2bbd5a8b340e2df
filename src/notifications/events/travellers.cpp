// Strangers who call at court.

#include "notifications/api/event_effects.h"
#include "online/api/achievements.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

// ---- Hobrecht

struct Hobrecht_Event : DecisionClassBasisMethods {
  // Has neither a due test nor a result of its own; both come from the base class.
  Hobrecht_Event() : DecisionClassBasisMethods("Old Potato", {.pulse = PulseTag::Min, .probability = 0.0001}) {}
};

struct HobrechtReturnsEvent : FollowUpEvent {
  HobrechtReturnsEvent() : FollowUpEvent("Hobrecht Returns", 60) {}
  void NotificationResult(int) override {
    ResetPulse();
    // The single potato is a token. The achievement is requested on each run of this result,
    // whatever the answer.
    AddPlayerPotatoes(1);
    UnlockAchievement("Hobrecht, the Legend");
  }
};

struct MysteriousNoteEvent : FollowUpEvent {
  MysteriousNoteEvent() : FollowUpEvent("Mysterious Note", 40, PulseTag::Sec) {}
  // Only answer 0 has a price, half of the player's potatoes; with another answer the pulse is
  // reset and nothing else happens.
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) ScalePlayerPotatoes(0.5);
  }
};

// ---- The three Mashkateers

struct ThreeMashkateersDecisionStart : DecisionClassBasisMethods {
  ThreeMashkateersDecisionStart() : DecisionClassBasisMethods("3 Mashkateers", {StageTag::Early, PulseTag::Sec10, 1}) {}
};

struct AligaConfessionDecision : FollowUpEvent {
  AligaConfessionDecision() : FollowUpEvent("Agila's Confession", 20, PulseTag::Sec) {}
  // The two answers exclude each other: 0 gives a player modifier on infantry, 1 raises the
  // happiness limit by 3 and leaves the present happiness alone.
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) AddPlayerModifier("Agila's Training", ModifierImages::Tactic, {{InfantryHP, 0.05}});
    if (decision == 1) AddHappinessLimit(3);
  }
};

struct SadMashkateersDecision : FollowUpEvent {
  SadMashkateersDecision() : FollowUpEvent("Sad Mashkateers", 20, PulseTag::Sec) {}
  // The reward equals that of HappyMashkateersDecision, so the two outcomes differ in their titles
  // and not in what they pay. A change to one does not reach the other.
  void NotificationResult(int) override {
    ResetPulse();
    AddResearchPoints(ResearchTree::Military, 1);
  }
};

struct HappyMashkateersDecision : FollowUpEvent {
  HappyMashkateersDecision() : FollowUpEvent("Happy Mashkateers", 20, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddResearchPoints(ResearchTree::Military, 1);
  }
};

// Closes with the base class's result, as it defines none of its own.
struct AgilaDeathDecisionEnd : FollowUpEvent {
  AgilaDeathDecisionEnd() : FollowUpEvent("Agila's Death", 120, PulseTag::Sec) {}
};

const EventFamily<Hobrecht_Event, HobrechtReturnsEvent, MysteriousNoteEvent, ThreeMashkateersDecisionStart,
                  AligaConfessionDecision, SadMashkateersDecision, HappyMashkateersDecision, AgilaDeathDecisionEnd>
    kEvents;

}  // namespace
}  // namespace Kolvane
