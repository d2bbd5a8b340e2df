/*
 * Puts up and upgrades buildings, and restores them when a campaign is continued.
 * BuildConfirmation turns the player's choice into a timer record, and InitiateTimer carries it
 * out: it takes the builder, settles the development, finds or adds the building's component and
 * starts the work. The record's ApplyDevelopment flag marks a new order and is cleared once used,
 * so that a restored one is not charged or counted again. On load, finished buildings are rebuilt
 * before the saved timers are started.
 */
#include "construction/construction_manager.h"

#include "construction/api/building_data.h"
#include "construction/buildings/potato_buildings.h"
#include "construction/buildings/research_towers.h"
#include "construction/buildings/ring_buildings.h"
#include "construction/buildings/state_buildings.h"
#include "construction/chopping.h"
#include "construction/construction_data.h"
#include "construction/scenery.h"
#include "core/api/all_save_classes.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

constexpr const char* kLifetimeDevelopmentKey = "total_dev_across_games";

// The family alone decides the class. The level is not known to the component until
// SetUpValuesInConstruction has run. Callers check the type beforehand, because a value that fits
// no family ends in the throw.
Building& InstantiateNewBaseBuilding(GameObject& buildingObj, int BuildType) {
  const IStoreConstructionPrefabs& prefabs = ConstructionPrefabs();
  switch (FamilyOfBuilding(BuildType)) {
    case BuildingFamily::Farm:
      return buildingObj.AddComponent<Farm>(prefabs.farmDinglerPrefab(), prefabs.tatoExplosion());
    case BuildingFamily::Fortress:
      return buildingObj.AddComponent<Fortress>(prefabs.shieldParticles());
    case BuildingFamily::CIA:
      return buildingObj.AddComponent<CIA_Building>();
    case BuildingFamily::RegimentalCamp:
      return buildingObj.AddComponent<Regimental_Camp>();
    case BuildingFamily::AdministrationCenter:
      return buildingObj.AddComponent<Administration_Building>(prefabs.adminParticles());
    case BuildingFamily::Manufactory:
      return buildingObj.AddComponent<Manufactory>();
    case BuildingFamily::MilitaryResearchTower:
      return buildingObj.AddComponent<Military_Research_Tower>(prefabs.researchDinglerPrefab());
    case BuildingFamily::StabilityResearchTower:
      return buildingObj.AddComponent<Stability_Research_Tower>(prefabs.researchDinglerPrefab());
    case BuildingFamily::IntatergenceResearchTower:
      return buildingObj.AddComponent<Intatergence_Research_Tower>(prefabs.researchDinglerPrefab());
    case BuildingFamily::Courthouse:
      return buildingObj.AddComponent<Courthouse>(prefabs.courtParticles());
    case BuildingFamily::Hospital:
      return buildingObj.AddComponent<Hospital>(prefabs.shieldParticles());
    case BuildingFamily::CompostCenter:
      return buildingObj.AddComponent<Compost_Center>(prefabs.compostDingler(), prefabs.tatoExplosion());
  }
  throw ArgumentError(Format("There is no building of type {0}.", BuildType));
}

// Logs an error when it is not.
bool CheckBuildingType(int type) {
  const bool known = type >= 1 && type <= kBuildingTypes;
  if (!known) Log::Error("BuildType out of bounds. Value given was: {0}", type);
  return known;
}

// Overwrites the type and level of a standing building on an upgrade, so it must run after
// ReturnCorrectBuilding, which still compares the old type.
void SetUpValuesInConstruction(Building& newComponent, int type, Hex_Info& BuildTarget) {
  newComponent.type = type;
  newComponent.level = LevelOfBuilding(type);
  newComponent.cLocation = BuildTarget.c();
  newComponent.nLocation = BuildTarget.n();
  newComponent.dust = ConstructionPrefabs().dust();
  newComponent.constructionAnimation = ConstructionPrefabs().construction();
  newComponent.target = BuildTarget;
}

void SetUpBuildingVisuals(Hex_Info& BuildTarget) {
  ShowBuilding(BuildTarget, kNoBuilding);
  BuildTarget.SetConstruction(true);
  // On an upgrade the building's component is still there, and the cover from its first
  // construction stays.
  if (!BuildTarget.TryGetBuilding()) LayBuildingCover(BuildTarget);
}

// ApplyDevelopment tells the player's new order from a restored one, so this must run before
// ApplyDevelopmentToHexInfoIfNecessary clears it. A restored order of the player falls to the
// second branch, where the clock still at 0 keeps it from taking a builder twice.
void TakeBuilder(const BuildingTimerClass& order, const Hex_Info& province) {
  if (order.NoReturnBuilder) return;
  if (order.ApplyDevelopment && province.IsPlayers()) {
    auto& data = GetData<BuildingData>();
    data.SetBuilders(data.builders - 1);
  } else if (GetSystem<IDayPassSystem>().SecondsSinceStart() > 0) {  // a restored construction already has its builder
    --FactionOf(province.occupation()).Builders;
  }
}

// The owner's buildings, on and around the province, that follow its development.
std::vector<Ref<IChangeSurroundingFriendlyDevelopmentBuilding>> DevelopmentFollowers(Hex_Info& province) {
  ProvinceList reach = Extension_Methods::FindSurroundingLand(province);
  // The province goes in as well, so that a follower standing on it takes part in its own land's
  // change.
  reach.insert(reach.begin(), province);
  std::vector<Ref<IChangeSurroundingFriendlyDevelopmentBuilding>> followers;
  for (const Ref<Hex_Info>& land : reach) {
    if (land->building() == kNoBuilding || land->occupation() != province.occupation()) continue;
    if (auto follower = land->TryGetBuilding().As<IChangeSurroundingFriendlyDevelopmentBuilding>()) {
      followers.push_back(follower);
    }
  }
  return followers;
}

void ApplyDevelopmentToHexInfoIfNecessary(BuildingTimerClass& TimerData, Hex_Info& BuildTarget) {
  // Reads the flag and clears it in one step, so the same record can't charge the cost or raise
  // the development a second time.
  if (!std::exchange(TimerData.ApplyDevelopment, false)) return;
  auto& data = GetData<BuildingData>();
  if (BuildTarget.IsPlayers()) {
    // Has to be worked out before SetDevelopment, since the cost is the gap to the present
    // development. Once the province has been raised, that gap is 0.
    const float cost =
        GetProcessor<IDevelopmentCostCalculator>().developmentCost(BuildTarget, data, TimerData.buildingType);
    data.development += cost;
    // This total is kept in the preferences, apart from the campaign's own figure, and grows by
    // whole numbers.
    Preferences::SetInt(kLifetimeDevelopmentKey, Preferences::GetInt(kLifetimeDevelopmentKey) + ToInt(cost));
  }
  const auto followers = DevelopmentFollowers(BuildTarget);
  // Each follower takes the province out while it still has its old development and adds it back
  // with the new, so that what was once counted is what comes off. The list is gathered once, so
  // both loops reach the same buildings.
  for (const auto& follower : followers) follower->RemoveProvinceToSurroundingDevelopment(BuildTarget);
  // The province gets the type's full figure, whatever the reductions. Going from 12 to 30 at a
  // reduction of 0.5 adds 9 to the player's total, yet the province stands at 30.
  BuildTarget.SetDevelopment(data.DevelopmentCost(TimerData.buildingType));
  for (const auto& follower : followers) follower->AddProvinceToSurroundingDevelopment(BuildTarget);
}

// An upgrade keeps the component that stands there; it needs an order above level 1 and a standing
// building of the same family. In other cases a new component is added, after a standing one has
// been wound up and destroyed.
Building& ReturnCorrectBuilding(int type, Hex_Info& BuildTarget) {
  const Ref<Building> standing = BuildTarget.TryGetBuilding();
  if (standing && LevelOfBuilding(type) > 1 && IsBuildingOf(FamilyOfBuilding(type), standing->type)) {
    standing->UpgradeCheck();
    return *standing;
  }
  if (standing) {
    Log::Warning("There's a building where there shouldn't be (will be destroyed): \n{0}",
                 BuildTarget.ClassLogableInfo());
    // As for an upgrade, so that a collection leaves no countdown behind.
    standing->UpgradeCheck();
    standing->DestroyComponent();
  }
  // A saved upgrade comes here too: LoadBuiltBuildings passes over its province, so no component
  // stands there yet, and a new one takes the level from the order.
  return InstantiateNewBaseBuilding(*BuildTarget.buildSlot, type);
}

bool HasSavedConstruction(const Hex_Info& province) {
  return std::ranges::any_of(GetData<BuildingData>().InProgressConstruction, [&](const auto& saved) {
    return Extension_Methods::SimilarTo(*saved->Location, province);
  });
}

void RebuildBuilding(Hex_Info& province) {
  // Read first and written back at the end, so that the province keeps the mark it had, whatever
  // the steps between do to it.
  const bool busy = province.construction();
  const int type = province.building();
  LayBuildingCover(province);
  ShowBuilding(province, type);
  Building& building = InstantiateNewBaseBuilding(*province.buildSlot, type);
  SetUpValuesInConstruction(building, type, province);
  // The cast gives nothing for a building that doesn't implement ApplyBuildingOnLoad, and its
  // effects are then not applied again. Those that do are reapplied only for the player.
  if (const auto reapplied = Ref(building).As<ApplyBuildingOnLoad>(); reapplied && province.IsPlayers()) {
    reapplied->LoadBuilding();
  }
  province.SetConstruction(busy);
}

void LoadBuiltBuildings(const ProvinceList& MapList) {
  for (const Ref<Hex_Info>& province : MapList) {
    // A province with a saved construction is left to its timer, which brings its own component.
    // Rebuilding it here as well would put a building in the way of that order.
    const bool stands = province->building() != kNoBuilding && !HasSavedConstruction(*province);
    // The type is checked first, so that an unknown one in a save is logged and passed over
    // instead of throwing.
    if (stands && CheckBuildingType(province->building())) RebuildBuilding(*province);
    if (province->chopped()) LayChoppedLand(*province);
  }
}

void FillPlayerBuildTimes(BuildingData& data) {
  for (const BuildingTypeStaticData& family : ConstructionPrefabs().buildingStaticData()) {
    data.russetBuildTime.emplace_back(family.ConstructionTime.begin(), family.ConstructionTime.end());
  }
}

}  // namespace

// The province's effect is added in whole seconds and can be negative, but the sum stops at 0: 40
// seconds with an effect of -15 take 25, and with -50 they take none.
int PlayerBuildSeconds(int type, const Hex_Info& province) {
  return std::max(GetData<BuildingData>().BuildTime(type) + province.WholeSumOfEffect(HexModifierEffects::BuildTime),
                  0);
}

void Construction_Manager::InitializeService() {
  auto& data = GetData<BuildingData>();
  SynchonizeWithDayTimer();
  // The fill appends, so it runs only on an empty list; on one that came with a save it would
  // enter every family twice.
  if (data.russetBuildTime.empty()) FillPlayerBuildTimes(data);
  if (IsContinuedCampaign()) {
    // Has to come before LoadTimers: it rebuilds what is finished, and the timers then add what is
    // still under way.
    LoadBuiltBuildings(AllLand());
    LoadTimers(data.InProgressConstruction);
  } else {
    data.AgrarianSocietyEligible = true;
  }
}

void Construction_Manager::BuildConfirmation(int BuildNum, Hex_Info& BuildTarget, bool ApplyDevelopment) {
  if (!CheckBuildingType(BuildNum)) return;
  // The time is worked out once, at the moment of the order, and stored in the record.
  const auto order = MakeShared<BuildingTimerClass>(PlayerBuildSeconds(BuildNum, BuildTarget), BuildTarget, BuildNum);
  order->ApplyDevelopment = ApplyDevelopment;
  // One order for anything but a farm ends this, and InitializeService sets it only for a new
  // campaign.
  if (!IsBuildingOf(BuildingFamily::Farm, BuildNum)) GetData<BuildingData>().AgrarianSocietyEligible = false;
  InitiateTimer(order, BuildTarget);
}

void Construction_Manager::InitiateTimer(Shared<BuildingTimerClass> TimerData) {
  InitiateTimer(TimerData, ProvinceAt(*TimerData->Location));
}

void Construction_Manager::InitiateTimer(const Shared<BuildingTimerClass>& TimerData, Hex_Info& BuildTarget) {
  // This check and the next come before a builder is taken or development is charged, so a refused
  // order costs nothing. The second must also precede SetUpBuildingVisuals, which marks the
  // province as under construction.
  if (!CheckBuildingType(TimerData->buildingType)) return;
  if (IsBeingBuiltOn(BuildTarget)) {
    Log::Warning("{0} is already being built on.", BuildTarget.provinceName());
    return;
  }
  if (TimerData->TotalSeconds() < 0) TimerData->SetTotalSeconds(0);
  // Kept aside because ApplyDevelopmentToHexInfoIfNecessary clears the flag before the count is
  // changed. A new order adds one to the owner's count, and a restored one leaves it alone.
  const bool counts = TimerData->ApplyDevelopment;
  SetUpBuildingVisuals(BuildTarget);
  TakeBuilder(*TimerData, BuildTarget);
  ApplyDevelopmentToHexInfoIfNecessary(*TimerData, BuildTarget);

  Building& building = ReturnCorrectBuilding(TimerData->buildingType, BuildTarget);
  if (counts) building.ChangeBuildingCount(BuildTarget.occupation(), 1);
  building.SetTimeLeft(TimerData);
  SetUpValuesInConstruction(building, TimerData->buildingType, BuildTarget);
  // Comes after the record, the type, the level and the target are set, so that the building finds
  // them in place when its work starts.
  building.StartConstruction();
  timerList.push_back(building);
  Sounds().PlayWorldSound("building");
}

void Construction_Manager::Save(AllSaveClasses& SaveData) {
  // Holds only the work under way. Finished buildings come back through the type kept on their
  // province, in LoadBuiltBuildings.
  SaveData.Building_Data->InProgressConstruction = TimerRecords();
}

}  // namespace Kolvane
