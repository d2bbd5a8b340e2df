/*
 * Declares the store of construction's data and the calculator of development costs. The store is
 * filled in its constructor and from then on hands out const references to its own members, so
 * what a caller receives is valid as long as the store lives. The calculator adds no data of its
 * own and works from the province and the building data it is given.
 */
#pragma once

#include "construction/api/construction_data.h"

namespace Kolvane {

// The names and times of assets/data/buildings.toml, with the pictures and templates of construction.
class ConstructionData final : public IStoreConstructionPrefabs, public ProcessorBase {
 public:
  ConstructionData();

  // Numbered from 0, so an index here is the number in the picture's path.
  const std::vector<std::string>& buildings() const override { return Buildings_; }
  // Indexed by the capital's level, so it needs a picture for each level the capital can reach.
  const std::vector<std::string>& capitals() const override { return Capitals_; }
  // Both kinds of list hold covers, despite the names: a Normal list has the three variants of
  // plain land, and a Cover list the two variants of cleared land.
  const std::vector<Template>& forestNormal() const override { return ForestNormal_; }
  const std::vector<Template>& forestCover() const override { return ForestCover_; }
  const std::vector<Template>& desertNormal() const override { return DesertNormal_; }
  const std::vector<Template>& desertCover() const override { return DesertCover_; }
  const std::vector<Template>& jungleNormal() const override { return JungleNormal_; }
  const std::vector<Template>& jungleCover() const override { return JungleCover_; }
  const std::vector<Template>& grassNormal() const override { return GrassNormal_; }
  const std::vector<Template>& grassCover() const override { return GrassCover_; }
  const std::string& lockSprite() const override { return LockSprite_; }
  const Template& construction() const override { return Construction_; }
  const Template& dust() const override { return Dust_; }
  const Template& chopper() const override { return Chopper_; }
  const Template& colonizer() const override { return Colonizer_; }
  const Template& farmDinglerPrefab() const override { return FarmDinglerPrefab_; }
  const Template& tatoExplosion() const override { return TatoExplosion_; }
  const Template& researchDinglerPrefab() const override { return ResearchDinglerPrefab_; }
  const Template& shieldParticles() const override { return ShieldParticles_; }
  const Template& adminParticles() const override { return AdminParticles_; }
  const Template& courtParticles() const override { return CourthouseParticles_; }
  const Template& compostDingler() const override { return CompostDinglerPrefab_; }
  // One entry for each family, in the order of BuildingFamily, with a name and a time for each
  // level.
  const std::vector<BuildingTypeStaticData>& buildingStaticData() const override { return BuildingStaticData_; }

 private:
  std::vector<std::string> Buildings_, Capitals_;
  std::vector<Template> ForestNormal_, ForestCover_, DesertNormal_, DesertCover_, JungleNormal_, JungleCover_,
      GrassNormal_, GrassCover_;
  std::string LockSprite_;
  Template Construction_, Dust_, Chopper_, Colonizer_, FarmDinglerPrefab_, TatoExplosion_, ResearchDinglerPrefab_,
      ShieldParticles_, AdminParticles_, CourthouseParticles_, CompostDinglerPrefab_;
  // Filled in the constructor's body from the TOML file, while the other members are set in the
  // initializer list.
  std::vector<BuildingTypeStaticData> BuildingStaticData_;
};

class DevelopmentCostProcessor final : public IDevelopmentCostCalculator, public ProcessorBase {
 public:
  // Prices the next level of what stands on the province, and gives 0 when that is fully upgraded.
  float developmentCost(Hex_Info& buildProvince, BuildingData& buildData) const override;
  // Prices the type the caller names, as the construction manager does for an order. Reductions
  // can cancel the cost but not turn it into a gain.
  float developmentCost(Hex_Info& buildProvince, BuildingData& buildData, int nextBuildingNum) const override;
  // Before reductions.
  static float newDevelopment(int type, const Hex_Info& localBuildTarget, BuildingData& buildData);
};

// Returns the interface, so callers depend on the accessors and not on how the store is filled.
inline const IStoreConstructionPrefabs& ConstructionPrefabs() { return GetProcessor<IStoreConstructionPrefabs>(); }

}  // namespace Kolvane
