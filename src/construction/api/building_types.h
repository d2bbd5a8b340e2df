#pragma once

#include "platform/base/enums.h"

// A building type is a number from 1 to 48: four times its family plus its level. 0 is no building.

namespace Kolvane {

KOLVANE_ENUM(BuildingFamily, Farm, Fortress, CIA, RegimentalCamp, AdministrationCenter, Manufactory,
             MilitaryResearchTower, StabilityResearchTower, IntatergenceResearchTower, Courthouse, Hospital,
             CompostCenter);

inline constexpr int kNoBuilding = 0;
inline constexpr int kBuildingLevels = 4;
inline constexpr int kBuildingFamilies = 12;
inline constexpr int kBuildingTypes = kBuildingFamilies * kBuildingLevels;

constexpr int BuildingType(BuildingFamily family, int level) { return ToInt(family) * kBuildingLevels + level; }
constexpr BuildingFamily FamilyOfBuilding(int type) { return BuildingFamily{(type - 1) / kBuildingLevels}; }
// 0 for no building.
constexpr int LevelOfBuilding(int type) { return (type - 1) % kBuildingLevels + 1; }
constexpr bool IsBuildingOf(BuildingFamily family, int type) {
  return type != kNoBuilding && FamilyOfBuilding(type) == family;
}
constexpr bool IsFullyUpgraded(int type) { return LevelOfBuilding(type) == kBuildingLevels; }

}  // namespace Kolvane
