#include "construction/api/building_data.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "construction/api/job_records.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/serialization/field_list.h"

namespace Kolvane {
namespace {

constexpr std::array<float, kBuildingTypes + 1> kDefaultDevelopment = {0,             // no building
                                                                       1, 2, 3,  4,   // farm
                                                                       2, 3, 5,  6,   // fortress
                                                                       2, 3, 4,  5,   // agency
                                                                       2, 3, 4,  4,   // regimental camp
                                                                       5, 9, 12, 15,  // administration center
                                                                       2, 3, 4,  6,   // manufactory
                                                                       2, 3, 4,  5,   // military research tower
                                                                       2, 3, 4,  5,   // stability research tower
                                                                       2, 3, 4,  5,   // intatergence research tower
                                                                       1, 2, 3,  4,   // courthouse
                                                                       1, 2, 3,  4,   // hospital
                                                                       2, 3, 5,  6};  // compost center

}  // namespace

KOLVANE_FIELDS(BuildingData, "BuildingData", InProgressConstruction, InProgressColonization, InProgressChopping,
               InProgressBlightClear, InProgressExploitation, InProgressResourceCollection, devCap, development,
               upgradeInt, builders, buildersTotal, capitalLevel, exploitDevelopmentRate, devReduction, developmentCost,
               russetBuildTime, ciaAllowed, ciaAlreadyBuilt, adminAllowed, manuAllowed, clearJunglesAllowed,
               clearBlightAllowed, exploitationAllowed, courtHouseAllowed, compostCenterAllowed, FarmAddition,
               CompostAddition, Agronomy, AgrarianSocietyEligible, researchTimeAddition)

void BuildingData::SetBuilders(int value) { builders = std::min(value, buildersTotal); }

void BuildingData::AddExtraBuilder() {
  ++buildersTotal;
  SetBuilders(builders + 1);
}

// With nobody free the count goes below 0, and the first builders to come back from their work pay off the lost slot.
// Every job goes on as it was ordered; one that a campaign saved as keeping its builder still keeps him.
void BuildingData::RemoveBuilderSlot() {
  --buildersTotal;
  --builders;
}

int BuildingData::ShownBuilders() const { return std::max(builders, 0); }

int BuildingData::FreeDevelopment() const { return ToInt(devCap - development); }

std::string DevelopmentText(double development) {
  // The nudge keeps a float such as 7.2999997 at 7.3.
  const double tenths = std::trunc(development * 10 + std::copysign(1e-3, development));
  return Format("{0:0.#}", tenths / 10 + 0.0);
}

float BuildingData::DevelopmentCost(int buildingID) {
  Array<float>& table = developmentCost ? *developmentCost : developmentCost.emplace();
  // A save keeps the entries that it has, and gets the defaults for families that are newer than it.
  if (buildingID >= Count(table)) {
    for (int type = Count(table); type <= kBuildingTypes; ++type) table.push_back(kDefaultDevelopment[type]);
  }
  return table.at(buildingID);
}

int BuildingData::BuildTime(int type) const {
  return russetBuildTime.at(ToInt(FamilyOfBuilding(type))).at(LevelOfBuilding(type) - 1);
}

void BuildingData::AddBuildTime(BuildingFamily family, int seconds) {
  for (int& time : russetBuildTime.at(ToInt(family))) time += seconds;
}

}  // namespace Kolvane
