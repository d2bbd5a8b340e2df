#pragma once

#include <array>
#include <string>
#include <vector>

#include "construction/api/building_types.h"
#include "core/api/service.h"
#include "platform/scene/game_object.h"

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

  // By biome: the plain land that comes back when a building goes, and the low cover around a building.
  virtual const std::vector<Template>& forestNormal() const = 0;
  virtual const std::vector<Template>& forestCover() const = 0;
  virtual const std::vector<Template>& desertNormal() const = 0;
  virtual const std::vector<Template>& desertCover() const = 0;
  virtual const std::vector<Template>& jungleNormal() const = 0;
  virtual const std::vector<Template>& jungleCover() const = 0;
  virtual const std::vector<Template>& grassNormal() const = 0;
  virtual const std::vector<Template>& grassCover() const = 0;

  virtual const std::string& lockSprite() const = 0;
  virtual const Template& construction() const = 0;
  virtual const Template& dust() const = 0;
  virtual const Template& chopper() const = 0;
  virtual const Template& colonizer() const = 0;
  virtual const Template& farmDinglerPrefab() const = 0;
  virtual const Template& tatoExplosion() const = 0;
  virtual const Template& researchDinglerPrefab() const = 0;
  virtual const Template& shieldParticles() const = 0;
  virtual const Template& adminParticles() const = 0;
  virtual const Template& courtParticles() const = 0;
  virtual const Template& compostDingler() const = 0;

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
