/*
 * Runs research towers for their owners in two ways. The player's towers offer a pop-up after each
 * waiting period and pay points into one research tree, while another faction's tower raises its
 * research level as soon as it is applied. A player's tower that reaches the top level may also
 * start the portal event.
 */
#include "construction/buildings/research_towers.h"

#include "construction/api/building_data.h"
#include "construction/collection_pop_up.h"
#include "construction/scenery.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/modifier_descriptions.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/reward_dinglers.h"
#include "menu/api/profile.h"
#include "notifications/api/decision_graph.h"
#include "notifications/api/notify.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

constexpr std::array<int, kBuildingLevels> kPoints = {1, 1, 2, 3};
// In seconds. Level 2 pays the same single point as level 1 but 15 seconds sooner; levels 3 and 4
// raise the points instead.
constexpr std::array<int, kBuildingLevels> kPeriods = {60, 45, 45, 45};
constexpr int kPortalPercent = 15;
constexpr const char* kPortalTree = "Interdimensional Portal Event";

}  // namespace

void Research_Tower::ApplyBuilding() {
  ResourceCollectionBuilding::ApplyBuilding();
  if (IsPlayers()) {
    RollPortal();
  } else {
    FactionData& owner = FactionOf(target->occupation());
    owner.SetResearchLevel(owner.ResearchLevel() + 1);
  }
}

void Research_Tower::RollPortal() const {
  // Loading a finished tower must not roll again, and an event that has fired is not repeated. The
  // cheap checks come first, so no random number is drawn for a tower that cannot qualify.
  if (isLoadingIn || level != kBuildingLevels || GetData<WorldData>().InterdimensionalPortalFired) return;
  if (!Profile().IncidentIsUnlocked(IncidentType::PotatoPortal) || Random::Range(0, 100) >= kPortalPercent) return;
  if (DecisionTrees::Find(kPortalTree)) {
    StartTree(kPortalTree);
  } else {
    Log::Error("The interdimensional portal event could not be found!");
  }
}

void Research_Tower::ChangeBuildingCount(Factions fac, int buildCountValue) {
  FactionOf(fac).BuildingCount.ResearchTowers += buildCountValue;
}

int Research_Tower::CollectionSeconds() const {
  // Research can shorten the wait but not below one second: 45 with an addition of -50 would be -5
  // and becomes 1.
  return std::max(kPeriods.at(level - 1) + GetData<BuildingData>().researchTimeAddition, 1);
}

CollectionPopUp& Research_Tower::CreatePopUp() {
  CollectionPopUp& popUp = *PlaceOn(*target, researchDingler_).GetComponent<CollectionPopUp>();
  popUp.SetIcon(ModifierIcon(icon_));
  return popUp;
}

void Research_Tower::PayOut() {
  const int points = kPoints.at(level - 1);
  GetSystem<IResearchMaster>().AddPoints(tree_, points);
  ShowFloatingText(*target, SignedText(points), ModifierIcon(icon_));
  Sounds().PlayResearchBubblesSound();
}

}  // namespace Kolvane
