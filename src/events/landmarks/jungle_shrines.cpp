// Chipen Itza and the Primordial Shrine.
#include "events/landmarks/landmark_event.h"
#include "map/api/hex_modifier_effects.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

// Each sect gives its own boon at 0.1 and always the same 0.05 of Sacrifice beside it. Choosing
// AllHP, for instance, gives AllHP 0.1 and Sacrifice 0.05.
void AdoptSect(std::string name, FactionModifierEffects boon) {
  AddPlayerModifier(std::move(name), ModifierImages::Cultured, {{boon, 0.1}, {Sacrifice, 0.05}});
}

struct ChipenItzaEvent : LandmarkEvent {
  ChipenItzaEvent() : LandmarkEvent("Chipen Itza Shrine", 15) {}
  void NotificationResult(int decision) override {
    // Only the first choice costs anything, 1000 potatoes.
    if (decision == 0) AddSafePlayerPotatoes(-1000);
  }
};

struct ChipenCeremonyEvent : LandmarkEvent {
  ChipenCeremonyEvent() : LandmarkEvent("Chipen Ceremony", 30) {}
  void NotificationResult(int decision) override {
    // Here it is the second choice that hurts, by 2 happiness; the first is free.
    if (decision == 1) AddHappiness(-2);
  }
};

struct SacrificialFrenzyEvent : LandmarkEvent {
  SacrificialFrenzyEvent() : LandmarkEvent("Sacrificial Frenzy", 15) {}
  void NotificationResult(int) override {
    // The only modifier in these events given a length: the strong 0.5 Sacrifice is meant to last
    // 5 days.
    AddPlayerModifier("Chipen Itza Ceremony", ModifierImages::Legendary, {{Sacrifice, 0.5}}, /*days*/ 5);
  }
};

struct ChipenFinaleEvent : LandmarkEvent {
  ChipenFinaleEvent() : LandmarkEvent("Chipen Blessing", 270) {}
  void NotificationResult(int) override {
    // Goes to the surrounding land whoever holds it. If the shrine has ended by then, there is no
    // such land and nobody is blessed.
    AddModifierAroundLandmark("Chipen Itza", "Itza Blessing", ModifierImages::Forest,
                              {{HexModifierEffects::FarmGain, 30}});
  }
};

struct PrimordialShrineEvent : LandmarkEvent {
  PrimordialShrineEvent() : LandmarkEvent("A Shrine of Old", 15) {}
};

struct PrimordialActivityEvent : LandmarkEvent {
  PrimordialActivityEvent() : LandmarkEvent("Primordial Activity", 45) {}
  void NotificationResult(int decision) override {
    // The first choice takes a research point away instead of giving one.
    if (decision == 0) AddResearchPoints(ResearchTree::Intatergence, -1);
  }
};

struct PrimordialCultEvent : LandmarkEvent {
  PrimordialCultEvent() : LandmarkEvent("Primordial Cult", 30) {}
};

struct PrimordialSectsEvent : LandmarkEvent {
  PrimordialSectsEvent() : LandmarkEvent("Primordial Sects", 15) {}
  // One sect per answer, chosen by the reply's number; a number outside 0 to 2 adopts none.
  void NotificationResult(int decision) override {
    if (decision == 0) AdoptSect("MacDawnhalds", AllHP);
    if (decision == 1) AdoptSect("Wind of Yi", AllAP);
    if (decision == 2) AdoptSect("Wind of Yi", DevelopmentEfficiency);
  }
};

struct EndOfPrimordialsEvent : LandmarkEvent {
  EndOfPrimordialsEvent() : LandmarkEvent("End of Primordials", 30) {}
  // A mixed ending with no way out: 500 potatoes come in and 5 happiness goes, whatever the
  // choice.
  void NotificationResult(int) override {
    AddPlayerPotatoes(500);
    AddHappiness(-5);
  }
};

const EventFamily<ChipenItzaEvent, ChipenCeremonyEvent, SacrificialFrenzyEvent, ChipenFinaleEvent,
                  PrimordialShrineEvent, PrimordialActivityEvent, PrimordialCultEvent, PrimordialSectsEvent,
                  EndOfPrimordialsEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
