#include "construction/api/construction.h"

#include "construction/api/building.h"
#include "map/api/hex_info.h"

namespace Kolvane {

void GiveBuilding(Hex_Info& province, int type, int seconds) {
  const auto gift = MakeShared<BuildingTimerClass>(seconds, province, type);
  gift->ApplyDevelopment = false;
  gift->NoReturnBuilder = true;
  GetSystem<IManageConstruction>().InitiateTimer(gift);
  const int newLevels = LevelOfBuilding(type) - LevelOfBuilding(province.building());
  province.buildSlot->GetComponent<Building>()->ChangeBuildingCount(province.occupation(), newLevels);
}

}  // namespace Kolvane
