// The Spudney Opera House and Canine Canyon.
#include "events/landmarks/landmark_event.h"

namespace Kolvane {
namespace {

struct SpudneyOperaEvent : LandmarkEvent {
  SpudneyOperaEvent() : LandmarkEvent("The Spudney Opera", 30) {}
  // Only the first choice has an effect, lowering the development cap by 4; declining costs
  // nothing.
  void NotificationResult(int decision) override {
    if (decision == 0) AddDevelopmentCap(-4);
  }
};

struct SpudneyRepairsEvent : LandmarkEvent {
  SpudneyRepairsEvent() : LandmarkEvent("Special Opera Repairs", 30) {}
  // The first choice raises happiness regeneration by 1 for good, at the cost of 100 extra
  // sacrifice. Any other answer counts as the second and adds 3 to the development cap.
  void NotificationResult(int decision) override {
    if (decision == 0) {
      GetData<HappinessData>().happinessRegenValue += 1;
      AddExtraSacrifice(100);
    } else {
      AddDevelopmentCap(3);
    }
  }
};

struct CanineCanyonEvent : LandmarkEvent {
  CanineCanyonEvent() : LandmarkEvent("Canine Canyon", 20) {}
  // Both choices are gains: 2 happiness or 1 research point.
  void NotificationResult(int decision) override {
    if (decision == 0) AddHappiness(2);
    if (decision == 1) AddResearchPoints(ResearchTree::Stability, 1);
  }
};

struct CanyonStickEvent : LandmarkEvent {
  // No result of its own, so the choice here changes nothing.
  CanyonStickEvent() : LandmarkEvent("Canyon Stick", 1) {}
};

struct CanyonStickReturnsEvent : LandmarkEvent {
  CanyonStickReturnsEvent() : LandmarkEvent("THE STICK", 60) {}
  // The life is lost whatever the player answers.
  void NotificationResult(int) override { LoseLife(); }
};

const EventFamily<SpudneyOperaEvent, SpudneyRepairsEvent, CanineCanyonEvent, CanyonStickEvent, CanyonStickReturnsEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
