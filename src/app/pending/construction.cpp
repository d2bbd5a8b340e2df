/*
 * Supplies the construction pictures while offering no buildings. The lists are members, so the
 * references handed out stay valid as long as this object lives.
 */
#include "app/pending/stand_in.h"
#include "construction/api/construction_data.h"

namespace Kolvane {
namespace {

// Knows only the capital's pictures, which the map needs.
class ConstructionPrefabsStandIn final : public ProcessorBase, public IStoreConstructionPrefabs {
 public:
  const std::vector<std::string>& buildings() const override { return buildings_; }
  const std::vector<std::string>& capitals() const override { return capitals_; }
  const std::vector<BuildingTypeStaticData>& buildingStaticData() const override { return families_; }

 private:
  // Stays empty, as does families_: loops over them do nothing, and no index into them is valid.
  // In capitals_ the valid indexes are 0 to 3.
  std::vector<std::string> buildings_;
  std::vector<std::string> capitals_ = {"map/capitals/0", "map/capitals/1", "map/capitals/2", "map/capitals/3"};
  std::vector<BuildingTypeStaticData> families_;
};

const StandIn<ConstructionPrefabsStandIn> kPrefabs;

}  // namespace
}  // namespace Kolvane
