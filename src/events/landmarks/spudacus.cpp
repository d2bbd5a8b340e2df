// The Shrine of Spudacus, and what grows from the hero's remains.
#include "events/landmarks/landmark_event.h"
#include "military/api/army.h"

namespace Kolvane {
namespace {

// Overrides nothing but the constructor, so whatever the player answers is left to LandmarkEvent's
// own handling. The other events here without a NotificationResult work the same way.
struct SpudacusShrineEvent : LandmarkEvent {
  SpudacusShrineEvent() : LandmarkEvent("Shrine of Spudacus", 30) {}
};

struct SpudacusActivityEvent : LandmarkEvent {
  SpudacusActivityEvent() : LandmarkEvent("Spudacus Activity", 30) {}
};

struct SpudacusRemainsEvent : LandmarkEvent {
  SpudacusRemainsEvent() : LandmarkEvent("Spudacus Remains", 30) {}
  void NotificationResult(int decision) override {
    // The two tests stand alone, so an answer other than 0 or 1 changes nothing.
    if (decision == 0) AddHappiness(2);
    if (decision == 1) AddResearchPoints(ResearchTree::Intatergence, -5);
  }
};

struct SpudacusSproutsEvent : LandmarkEvent {
  SpudacusSproutsEvent() : LandmarkEvent("Spudacus Sprouts!", 60) {}
};

struct SpudacusGrowsEvent : LandmarkEvent {
  SpudacusGrowsEvent() : LandmarkEvent("Spudacus Grows!", 60) {}
};

struct TheNewSpudacusEvent : LandmarkEvent {
  TheNewSpudacusEvent() : LandmarkEvent("The New Spudacus", 30) {}
};

struct SpudacusDominatesEvent : LandmarkEvent {
  SpudacusDominatesEvent() : LandmarkEvent("Spudacus Dominates!", 60) {}
  void NotificationResult(int) override {
    // The answer's number is ignored: however the player responds, Russet's infantry attack gets
    // the 0.1, and nothing in these events takes it back.
    GetData<FactionOverarchingData>().addAttack(TroopType::Infantry, Factions::Russet, 0.1);
  }
};

struct SpudacusUnhappyEvent : LandmarkEvent {
  SpudacusUnhappyEvent() : LandmarkEvent("Spudacus Unhappy", 30) {}
};

struct SpudacusRevoltsEvent : LandmarkEvent {
  SpudacusRevoltsEvent() : LandmarkEvent("Spudacus Revolts", 60) {}
  // Both the revolt and SpudacusRunsEvent cost 2 Military points, with no answer that avoids the
  // loss.
  void NotificationResult(int) override { AddResearchPoints(ResearchTree::Military, -2); }
};

struct SpudacusIconEvent : LandmarkEvent {
  SpudacusIconEvent() : LandmarkEvent("Spudacus an Icon", 30) {}
  // The one happiness gain among these events that doesn't depend on the choice.
  void NotificationResult(int) override { AddHappiness(8); }
};

struct SpudacusRunsEvent : LandmarkEvent {
  SpudacusRunsEvent() : LandmarkEvent("Spudacus Runs!", 30) {}
  void NotificationResult(int) override { AddResearchPoints(ResearchTree::Military, -2); }
};

struct SpudacusHappyEvent : LandmarkEvent {
  SpudacusHappyEvent() : LandmarkEvent("Spudacus Happy", 120) {}
};

// The event types sit in an unnamed namespace, so no other file can name them, and this list is
// their only link to the rest of the program. A new event has to be added here as well as
// declared.
const EventFamily<SpudacusShrineEvent, SpudacusActivityEvent, SpudacusRemainsEvent, SpudacusSproutsEvent,
                  SpudacusGrowsEvent, TheNewSpudacusEvent, SpudacusDominatesEvent, SpudacusUnhappyEvent,
                  SpudacusRevoltsEvent, SpudacusIconEvent, SpudacusRunsEvent, SpudacusHappyEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
