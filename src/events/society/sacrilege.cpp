// The reformers whom a large daily sacrifice provokes.
#include "capital/api/sacrifice.h"
#include "notifications/api/event_effects.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

// The shared outcome of two talks: decision 1 in ReformDemandsDecision and decision 0 in
// PeacefulTalksDecision. The cut of 0.25 in Sacrifice comes with a rise of 1 in SaltinessGain, so
// the two modifiers belong together.
void AcceptReforms() {
  AddPlayerModifier("Religious Reforms", ModifierImages::Encyclopedia, {{Sacrifice, -0.25}});
  AddModifierToAll("Russet Sacrilege", ModifierImages::Disliked, {{SaltinessGain, 1}});
}

struct SacrilegeEventStart : DecisionClassBasisMethods {
  SacrilegeEventStart() : DecisionClassBasisMethods("Sacrilege!", {StageTag::None, PulseTag::Sec, 1.5}) {}
  // A sacrifice of exactly 1000 is enough, 999 isn't. The pulse is asked first, so it is consulted
  // even when the sacrifice is small.
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && GetSystem<ISacrifice>().PotatoSacrifice() >= 1000; }
  void NotificationResult(int decision) override {
    ResetPulse();
    // A negative count takes troops away: the capital loses 20 infantry.
    if (decision == 0) ReinforceCapital({.infantry = -20});
  }
};

struct VengefulReformersDecision : FollowUpEvent {
  VengefulReformersDecision() : FollowUpEvent("Vengeful Reformers", 480, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    // The decision isn't read, so the loss can't be bargained down.
    AddHappiness(-10);
  }
};

struct ReformDemandsDecision : FollowUpEvent {
  ReformDemandsDecision() : FollowUpEvent("Reform Demands", 20, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // A negative share is a loss: of 1000 potatoes, 400 go and 600 stay.
    if (decision == 0) AddShareOfPlayerPotatoes(-0.4);
    if (decision == 1) AcceptReforms();
  }
};

struct PeacefulTalksDecision : FollowUpEvent {
  PeacefulTalksDecision() : FollowUpEvent("Peaceful Talks", 20, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) AcceptReforms();
  }
};

const EventFamily<SacrilegeEventStart, VengefulReformersDecision, ReformDemandsDecision, PeacefulTalksDecision> kEvents;

}  // namespace
}  // namespace Kolvane
