#pragma once

#include <array>
#include <string>
#include <vector>

#include "construction/api/building_types.h"
#include "core/api/service.h"

namespace Kolvane {

class Hex_Info;
struct BuildingData;

// One family's level names and build times in seconds.
struct BuildingTypeStaticData {
  std::array<std::string, kBuildingLevels> BuildingName;
  std::array<int, kBuildingLevels> ConstructionTime{};
};

// What never changes about buildings.
class IStoreConstructionPrefabs : public IProcessorService {
 public:
  // Pictures by building type; the first is the construction site.
  virtual const std::vector<std::string>& buildings() const = 0;
  // Pictures by BuildingData::capitalLevel.
  virtual const std::vector<std::string>& capitals() const = 0;
  // By family.
  virtual const std::vector<BuildingTypeStaticData>& buildingStaticData() const = 0;

  // What the computer factions take; the player's times are in BuildingData.
  int ConstructionTime(int type) const { return FamilyData(type).ConstructionTime.at(LevelOfBuilding(type) - 1); }
  const std::string& BuildingName(int type) const {
    return FamilyData(type).BuildingName.at(LevelOfBuilding(type) - 1);
  }

 private:
  const BuildingTypeStaticData& FamilyData(int type) const {
    return buildingStaticData().at(ToInt(FamilyOfBuilding(type)));
  }
};

// The development that the player pays for a building, after reductions.
class IDevelopmentCostCalculator : public IProcessorService {
 public:
  // For the province's next level; 0 when it has none left.
  virtual float developmentCost(Hex_Info& buildProvince, BuildingData& buildData) const = 0;
  virtual float developmentCost(Hex_Info& buildProvince, BuildingData& buildData, int nextBuildingNum) const = 0;
};

}  // namespace Kolvane
