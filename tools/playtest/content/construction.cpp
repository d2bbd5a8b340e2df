/*
 * Checks that buildings and capitals have their pictures and that no building's construction time
 * is too short to survive the greatest reduction.
 */
#include "construction/construction_data.h"
#include "platform/base/log.h"
#include "playtest/content.h"

namespace Kolvane {
namespace {

// Skills and events shorten a build by up to this much.
constexpr int kGreatestReduction = 20;

void CheckBuildings(Driver&) {
  const ConstructionData data;
  for (const std::string& picture : data.buildings()) CheckPicture(picture, "a building");
  for (const std::string& picture : data.capitals()) CheckPicture(picture, "the capital");
  // Building types count from 1, so the last one is kBuildingTypes itself.
  for (int type = 1; type <= kBuildingTypes; ++type) {
    // A time of 20 is refused, as nothing would remain of it; 21 passes with 1 left.
    if (data.ConstructionTime(type) <= kGreatestReduction) {
      Log::Error("data/buildings.toml: {0} is built too quickly.", data.BuildingName(type));
    }
  }
}

const Register<ContentCheck> kBuildings({"construction-buildings", CheckBuildings});

}  // namespace

}  // namespace Kolvane
