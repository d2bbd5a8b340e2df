// The tremors, the answers to the eruption, and the crusade in which they all end.

#include "core/api/mode_information.h"
#include "notifications/api/event_effects.h"
#include "notifications/events/eruption.h"
#include "platform/scene/component.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"
#include "special_events/api/special_event.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

struct VolcanoStartDecisionEvent : DecisionClassBasisMethods {
  VolcanoStartDecisionEvent()
      : DecisionClassBasisMethods("Tremors...", {.stage = StageTag::Early, .probability = 2.5}) {}
  // The window is days 15 to 20, both included. VolcanoFired keeps the tremors from coming again
  // once it is set, and tournaments are left out altogether.
  bool IsDue() override {
    return ProbabilityPulseTimeAllowed() && Day() <= 20 && Day() >= 15 && !GetData<WorldData>().VolcanoFired &&
           CampaignMode() != GameModes::Tournament;
  }
  void NotificationResult(int) override {
    ResetPulse();
    // The eruption is a routine run by the scene's host, which carries on beyond this call; this
    // event object does not keep track of it.
    Scenes::RoutineHost().StartRoutine(FireVolcano());
  }
};

// ---- What the realm makes of it

struct WorriedTatersDecision : FollowUpEvent {
  WorriedTatersDecision() : FollowUpEvent("Worried Taters", 20) {}
  void NotificationResult(int decision) override {
    // A negative award: answer 1 takes 7 points from the intatergence tree. Other answers are
    // free.
    if (decision == 1) AddResearchPoints(ResearchTree::Intatergence, -7);
  }
};

struct VolcanoScienceDecision : FollowUpEvent {
  VolcanoScienceDecision() : FollowUpEvent("Volcano Science", 15) {}
  void NotificationResult(int decision) override {
    // The share is signed, so -0.15 takes potatoes away; from a stock of 1000 that is 150. This
    // differs from ScalePlayerPotatoes, whose factor is what remains.
    if (decision == 1) AddShareOfPlayerPotatoes(-0.15);
  }
};

struct GreatUnrestDecisionResult : FollowUpEvent {
  GreatUnrestDecisionResult() : FollowUpEvent("Great Unrest", 15) {}
  void NotificationResult(int) override { AddHappiness(-30); }
};

struct ReligiousAwakeningDecision : FollowUpEvent {
  ReligiousAwakeningDecision() : FollowUpEvent("Religious Awakening", 30) {}
  // Answer 0 costs as much happiness as GreatUnrestDecisionResult does; answer 1 avoids that and
  // brings a Sacrifice modifier instead.
  void NotificationResult(int decision) override {
    if (decision == 0) AddHappiness(-30);
    if (decision == 1) AddPlayerModifier("Religious Awakening", ModifierImages::Faithful, {{Sacrifice, 0.15}});
  }
};

struct SkepticsDecisionResult : FollowUpEvent {
  SkepticsDecisionResult() : FollowUpEvent("Skeptics", 15) {}
  void NotificationResult(int) override { AddSaltToAll(20); }
};

struct NationalismDecision : FollowUpEvent {
  NationalismDecision() : FollowUpEvent("Nationalism", 15) {}
  void NotificationResult(int decision) override {
    if (decision == 1) AddPlayerModifier("Nationalism", ModifierImages::Expansion, {{TapGain, 5}});
  }
};

// ---- The crusade

KOLVANE_ENUM(Crusade, Science, Holy, Supremacy);

// The common ending of the three crusades. A derived class supplies only its title and its kind,
// and the result starts that kind whatever the answer was.
struct StartVolcanoSpecialEvent : FollowUpEvent {
  StartVolcanoSpecialEvent(std::string title, Crusade kind) : FollowUpEvent(std::move(title), 10), kind_(kind) {}
  void NotificationResult(int) override { StartEvent(kind_); }

 private:
  static void StartEvent(Crusade SciHolyPower) {
    // The kind crosses over as a plain number, so the order of the names in Crusade matters:
    // moving one would start a different crusade without an error from the compiler.
    StartVolcanicCrusade(ToInt(SciHolyPower));
    // Sent after the start, so the day and the potato count are those that hold once
    // StartVolcanicCrusade has returned.
    Analytics::Send("Volcano Event",
                    {{"Crusade Type", EnumName(SciHolyPower)}, {"Day", Day()}, {"Potato Count", PlayerPotatoCount()}});
  }

  Crusade kind_;
};

struct StartScienceCrusadeEvent : StartVolcanoSpecialEvent {
  StartScienceCrusadeEvent() : StartVolcanoSpecialEvent("Science Crusade", Crusade::Science) {}
};

struct StartHolyCrusadeEvent : StartVolcanoSpecialEvent {
  // The inner quotation marks are part of the title and must be kept wherever it is compared.
  StartHolyCrusadeEvent() : StartVolcanoSpecialEvent("\"Vultcano\"", Crusade::Holy) {}
};

struct StartSupremacyCrusadeEvent : StartVolcanoSpecialEvent {
  StartSupremacyCrusadeEvent() : StartVolcanoSpecialEvent("Supremacy", Crusade::Supremacy) {}
};

// StartVolcanoSpecialEvent is left out on purpose of its form: it needs a title and a kind, and
// only its three derived classes can be built without arguments.
const EventFamily<VolcanoStartDecisionEvent, WorriedTatersDecision, VolcanoScienceDecision, GreatUnrestDecisionResult,
                  ReligiousAwakeningDecision, SkepticsDecisionResult, NationalismDecision, StartScienceCrusadeEvent,
                  StartHolyCrusadeEvent, StartSupremacyCrusadeEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
