// Two landmarks that may be brought down: the P-Yam-ids of Gala and the Leaning Tower of Peela.
#include "ai/api/intatergence_data.h"
#include "events/landmarks/landmark_event.h"
#include "map/api/hex_info.h"
#include "map/api/hex_modifier_effects.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

// Lookups compare this with the province name exactly, so it must match the landmark's name in the
// map data.
constexpr std::string_view kGala = "P-Yam-ids of Gala";

struct PYamIdEvent : LandmarkEvent {
  PYamIdEvent() : LandmarkEvent("P-Yam-ids", 15) {}
  // The first choice has no effect here; only the second brings happiness.
  void NotificationResult(int decision) override {
    if (decision == 1) AddHappiness(5);
  }
};

struct TreasureFoundGalaEvent : LandmarkEvent {
  TreasureFoundGalaEvent() : LandmarkEvent("Gala Treasure!", 30) {}
  // Either the troops or the people gain: 0.6 infantry AP as a player-wide modifier, or 3
  // happiness.
  void NotificationResult(int decision) override {
    if (decision == 0) AddPlayerModifier("Gala Treasure", ModifierImages::AP, {{InfantryAP, 0.6}});
    if (decision == 1) AddHappiness(3);
  }
};

struct SpytatoToStoneEvent : LandmarkEvent {
  SpytatoToStoneEvent() : LandmarkEvent("Spytato Turns to Stone", 20) {}
  // The spytato is lost whatever the answer. GalaCollapsesEvent takes one away as well.
  void NotificationResult(int) override { GetData<IntatergenceData>().RemoveSpyTato(); }
};

struct AridNearGalaEvent : LandmarkEvent {
  AridNearGalaEvent() : LandmarkEvent("Gala's Cursed Land", 30) {}
  // Strikes all land around the landmark, not just the player's, since ownership isn't checked.
  // Each province becomes arid and loses 0.2 HP both in attack and in defence.
  void NotificationResult(int) override {
    for (const Ref<Hex_Info>& province : LandAroundLandmark(kGala)) {
      province->SetArid(true);
      // The province effects are spelled out in full because the using enum above brings in only
      // the faction effects.
      AddProvinceModifier(*province, "Arid", ModifierImages::Arid,
                          {{HexModifierEffects::AttackHP, -0.2}, {HexModifierEffects::DefendHP, -0.2}});
    }
  }
};

struct GalaSacrificeEvent : LandmarkEvent {
  GalaSacrificeEvent() : LandmarkEvent("Sacrifice of Gala", 25) {}
  // Applies to the whole faction, unlike the curse on the land, and doesn't depend on the choice.
  void NotificationResult(int) override {
    AddPlayerModifier("Gala Sacrifice", ModifierImages::Arid, {{Sacrifice, 0.15}});
  }
};

struct GalaCollapsesEvent : LandmarkEvent {
  GalaCollapsesEvent() : LandmarkEvent("Gala Collapses", 60) {}
  void NotificationResult(int) override {
    GetData<IntatergenceData>().RemoveSpyTato();
    // Once the monument is gone, lookups by this name find nothing, so AridNearGalaEvent would
    // have no land left to curse.
    EndLandmark(kGala);
  }
};

struct RemainsOfGalaEvent : LandmarkEvent {
  RemainsOfGalaEvent() : LandmarkEvent("Remains of Gala", 45) {}
  // Doesn't look the landmark up, so the 15 points of development cap arrive even though the
  // monument is gone.
  void NotificationResult(int) override { AddDevelopmentCap(15); }
};

struct TowerofPeelaEvent : LandmarkEvent {
  TowerofPeelaEvent() : LandmarkEvent("Tower of Pain", 10) {}
};

struct RemoveTowerEvent : LandmarkEvent {
  RemoveTowerEvent() : LandmarkEvent("Remove the Tower!", 20) {}
  void NotificationResult(int decision) override {
    // Keeping the tower changes nothing. Removing it gives 20 happiness and takes the monument off
    // the map.
    if (decision != 0) return;
    AddHappiness(20);
    EndLandmark("Leaning Tower of Peela");
  }
};

struct TowerMomentoEvent : LandmarkEvent {
  TowerMomentoEvent() : LandmarkEvent("The Momento", 20) {}
  // A keepsake of 0.08 on all AP that needs no province, so it works whether or not the tower
  // still stands.
  void NotificationResult(int) override { AddPlayerModifier("Tower of Pain", ModifierImages::Hate, {{AllAP, 0.08}}); }
};

const EventFamily<PYamIdEvent, TreasureFoundGalaEvent, SpytatoToStoneEvent, AridNearGalaEvent, GalaSacrificeEvent,
                  GalaCollapsesEvent, RemainsOfGalaEvent, TowerofPeelaEvent, RemoveTowerEvent, TowerMomentoEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
