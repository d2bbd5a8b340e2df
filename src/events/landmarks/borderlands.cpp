// The landmarks that lie between neighbours: the Golden Tate Bridge, the Great Wall of Chuno and Gorsa Mountain.
#include "core/api/extension_methods.h"
#include "events/landmarks/landmark_event.h"
#include "map/api/hex_info.h"
#include "map/api/hex_modifier_effects.h"

namespace Kolvane {
namespace {

using enum HexModifierEffects;

constexpr std::string_view kWall = "Great Wall of Chuno";

// Ownership is checked at the time of the call. Neighbours' land by the wall gets nothing, and
// provinces the player takes later aren't covered by this call.
void FortifyOwnLandByTheWall(const std::string& name, ModifierImages image, const ProvinceEffects& effects) {
  for (const Ref<Hex_Info>& province : LandAroundLandmark(kWall)) {
    if (province->IsPlayers()) AddProvinceModifier(*province, name, image, effects);
  }
}

// Salt adds up per province, not per faction. With an amount of -5, a faction holding three
// provinces there ends up 15 lower. Land whose holder fails the faction test is skipped.
void AddSaltPerProvinceByTheMountain(int amount) {
  for (const Ref<Hex_Info>& province : LandAroundLandmark("Gorsa Mountain")) {
    if (Extension_Methods::OriginalNonPlayerFactions(province->occupation())) AddSalt(province->occupation(), amount);
  }
}

struct GoldenTateBridgeEvent : LandmarkEvent {
  GoldenTateBridgeEvent() : LandmarkEvent("Golden Bridge", 15) {}
};

struct BridgeBetweenBordersEvent : LandmarkEvent {
  BridgeBetweenBordersEvent() : LandmarkEvent("Bridge Between Borders", 15) {}
  // The player pleases one neighbour by 15 salt, or neither and takes 5 happiness instead.
  void NotificationResult(int decision) override {
    if (decision == 0) AddSalt(Factions::Yellow, -15);
    if (decision == 1) AddSalt(Factions::White, -15);
    if (decision == 2) AddHappiness(5);
  }
};

struct GreatWallChunoEvent : LandmarkEvent {
  GreatWallChunoEvent() : LandmarkEvent("A Great Wall", 15) {}
  void NotificationResult(int) override {
    // Loyalty changes on all the surrounding land, whoever holds it; ownership stays as it is.
    for (const Ref<Hex_Info>& province : LandAroundLandmark(kWall)) province->SetLoyalty(Factions::Russet);
  }
};

struct GreatWallRepairEvent : LandmarkEvent {
  GreatWallRepairEvent() : LandmarkEvent("Great Wall Repairs", 45) {}
  void NotificationResult(int decision) override {
    // Tested before anything is charged. If the wall were gone, the surrounding land would be an
    // empty list and the bonus would reach nobody, yet the potatoes and development cap would
    // still be spent.
    if (decision != 0 || !LandmarkProvince(kWall)) return;
    AddPlayerPotatoes(-500);
    AddDevelopmentCap(-5);
    FortifyOwnLandByTheWall("Great Wall", ModifierImages::HP, {{DefendHP, 0.2}});
  }
};

struct GreatWallGarrisonEvent : LandmarkEvent {
  GreatWallGarrisonEvent() : LandmarkEvent("Great Wall Garrison", 45) {}
  void NotificationResult(int decision) override {
    // The same order as for the repairs: without the wall, the capital doesn't give up its troops.
    if (decision != 0 || !LandmarkProvince(kWall)) return;
    FortifyOwnLandByTheWall("Great Wall Garrison", ModifierImages::RangedUp, {{RangeAPDefend, 0.1}});
    // A negative reinforcement takes troops away. These 100 ranged troops are the price of the
    // garrison, whose bonus goes to the land by the wall.
    ReinforceCapital({.ranged = -100});
  }
};

struct GreatWallCityEvent : LandmarkEvent {
  GreatWallCityEvent() : LandmarkEvent("Great Wall City", 90) {}
  void NotificationResult(int decision) override {
    const Ref<Hex_Info> wall = LandmarkProvince(kWall);
    // The province itself is needed here, not just its surroundings, because it becomes the city.
    if (decision != 0 || !wall) return;
    wall->SetCity(true);
    AddSafePlayerPotatoes(-2000);
    AddPlayerModifier("Great Wall City", ModifierImages::Builder, {{FactionModifierEffects::TapGain, 20}});
  }
};

struct GorsaMountainEvent : LandmarkEvent {
  GorsaMountainEvent() : LandmarkEvent("Mountain of Love", 15) {}
  // The two choices mirror each other: 5 happiness and 5 less salt per province, or 6 more
  // development cap and 5 more salt per province.
  void NotificationResult(int decision) override {
    if (decision == 0) {
      AddHappiness(5);
      AddSaltPerProvinceByTheMountain(-5);
    } else if (decision == 1) {
      AddDevelopmentCap(6);
      AddSaltPerProvinceByTheMountain(5);
    }
  }
};

const EventFamily<GoldenTateBridgeEvent, BridgeBetweenBordersEvent, GreatWallChunoEvent, GreatWallRepairEvent,
                  GreatWallGarrisonEvent, GreatWallCityEvent, GorsaMountainEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
