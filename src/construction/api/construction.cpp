/*
 * Answers whether a province is under construction, and grants it a building through the usual
 * construction timer, so that the gift is finished like ordinary work.
 */
#include "construction/api/construction.h"

#include "construction/api/building.h"
#include "map/api/hex_info.h"

namespace Kolvane {

bool IsBeingBuiltOn(const Hex_Info& province) {
  const Ref<Building> building = province.TryGetBuilding();
  return building && building->IsBeingBuilt();
}

bool GiveBuilding(Hex_Info& province, int type, int seconds) {
  if (IsBeingBuiltOn(province)) return false;
  const bool upgrades = IsBuildingOf(FamilyOfBuilding(type), province.building()) && province.building() < type;
  // The same level, a higher one or another family is no upgrade, so the old building goes before
  // the new timer starts.
  if (!upgrades) province.TryRemoveBuilding();

  const auto gift = MakeShared<BuildingTimerClass>(std::max(seconds, 0), province, type);
  gift->ApplyDevelopment = false;
  gift->NoReturnBuilder = true;
  GetSystem<IManageConstruction>().InitiateTimer(gift);
  const int newLevels = LevelOfBuilding(type) - LevelOfBuilding(province.building());
  province.TryGetBuilding()->ChangeBuildingCount(province.occupation(), newLevels);
  return true;
}

}  // namespace Kolvane
