// A builder with a vision, and a statue with an attitude.

#include "notifications/api/event_effects.h"
#include "notifications/ui/rad_statue.h"
#include "online/api/achievements.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

// The first answer uncovers the statue and unlocks the achievement. Any other returns early with
// 10 happiness, and the statue stays as it was.
struct Rad_Statue_Event : DecisionClassBasisMethods {
  Rad_Statue_Event() : DecisionClassBasisMethods("Rad Statue", {.pulse = PulseTag::Sec20, .probability = 0.001}) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision != 0) return AddHappiness(10);
    UncoverRadStatue();
    UnlockAchievement("Rad Statue");
  }
};

struct RadicalBuilderDecisionClass : DecisionClassBasisMethods {
  RadicalBuilderDecisionClass() : DecisionClassBasisMethods("Radical Builder", {.pulse = PulseTag::Sec}) {}
  // Needs a capital of level 1 or more and at least three builders; with two, the event is not
  // due.
  bool IsDue() override {
    return GetData<BuildingData>().capitalLevel > 0 && GetData<BuildingData>().buildersTotal > 2;
  }
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 1) AddHappiness(3);
  }
};

// Each answer gives up one thing for another: 10 of the development cap for 8 on the happiness
// limit, or 15 happiness for 5 on the cap. Any other answer changes neither.
struct Radical_Builder_Facades : FollowUpEvent {
  Radical_Builder_Facades() : FollowUpEvent("New Facades", 40, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) {
      AddDevelopmentCap(-10);
      AddHappinessLimit(8);
    } else if (decision == 1) {
      AddHappiness(-15);
      AddDevelopmentCap(5);
    }
  }
};

// The answer makes no difference, and development efficiency suffers by 0.1 in any case.
struct UninspiredWorkDecisionClass : FollowUpEvent {
  UninspiredWorkDecisionClass() : FollowUpEvent("Uninspired Work", 180, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddPlayerModifier("Uninspired Work", ModifierImages::HappyDown, {{DevelopmentEfficiency, -0.1}});
  }
};

// Accepting costs twice the efficiency that uninspired work does, 0.2 against 0.1, but the same
// modifier also carries a happiness gain of 1. Refusing only resets the pulse.
struct NewSculpturesDecisionClass : FollowUpEvent {
  NewSculpturesDecisionClass() : FollowUpEvent("New Sculptures", 90, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision != 0) return;
    AddPlayerModifier("Great Sculptor", ModifierImages::HappyDown, {{DevelopmentEfficiency, -0.2}, {HappinessGain, 1}});
  }
};

// The walls take a quarter of the stock, so 4000 potatoes become 3000, in return for 5 on the
// development cap. The second answer goes the other way: a builder slot is given up for 1500
// potatoes.
struct Radical_Builder_Walls : FollowUpEvent {
  Radical_Builder_Walls() : FollowUpEvent("Starchy Walls", 90, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) {
      ScalePlayerPotatoes(0.75);
      AddDevelopmentCap(5);
    } else if (decision == 1) {
      GetData<BuildingData>().RemoveBuilderSlot();
      AddPlayerPotatoes(1500);
    }
  }
};

// Only the first answer has an effect, and it is a pure gain of 8 on the development cap.
struct Radical_Builder_Strange_Walls : FollowUpEvent {
  Radical_Builder_Strange_Walls() : FollowUpEvent("Strange Walls", 90) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) AddDevelopmentCap(8);
  }
};

// The loss is a share and not a fixed sum, so it grows with the stock: 100 of 2000 potatoes, but
// 500 of 10000.
struct DisappearingPotatoDecisionClass : FollowUpEvent {
  DisappearingPotatoDecisionClass() : FollowUpEvent("Disappearing Potatoes", 30, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    ScalePlayerPotatoes(0.95);
  }
};

// Takes a builder slot with nothing in return, unlike the second answer to the starchy walls,
// which pays for it.
struct RadicalBuilderGoneDecisionClass : FollowUpEvent {
  RadicalBuilderGoneDecisionClass() : FollowUpEvent("Builder Disappeared", 105, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    GetData<BuildingData>().RemoveBuilderSlot();
  }
};

// Each of the nine structs has to be listed, since this is their only use.
const EventFamily<Rad_Statue_Event, RadicalBuilderDecisionClass, Radical_Builder_Facades, UninspiredWorkDecisionClass,
                  NewSculpturesDecisionClass, Radical_Builder_Walls, Radical_Builder_Strange_Walls,
                  DisappearingPotatoDecisionClass, RadicalBuilderGoneDecisionClass>
    kEvents;

}  // namespace
}  // namespace Kolvane
