/*
 * Carries out a computer faction's decision to build. IsActionAppropriate checks builders and
 * potatoes and notes in CanBuildBaseBuilding_ whether the faction has a province without a
 * building; TryToBuild relies on that note, so the check has to come first. TryToBuild draws a
 * building family by the faction's weights, gathers empty provinces and affordable upgrades, and
 * starts one job at random. DoAction tries a second time after a success, and pays out a small
 * harvest when the first try finds nothing.
 */
#include <algorithm>

#include "ai/api/ai_base_values.h"
#include "ai/decisions/faction_actions.h"
#include "ai/decisions/lottery.h"
#include "construction/api/building.h"
#include "construction/api/building_data.h"
#include "construction/api/construction.h"
#include "construction/api/construction_data.h"
#include "construction/api/job_records.h"
#include "core/api/data_handler.h"
#include "core/api/faction_descriptions.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

constexpr int kPotatoesToBuild = 160;
constexpr int kPotatoesToUpgrade = 400;
constexpr int kPotatoesPerDevelopment = 10;
constexpr int kIdleHarvestPerProvince = 5;
constexpr int kResearchForFactories = 80;
constexpr int kMostPicks = 11;

// A development of 16 costs 160 potatoes.
int PriceOf(float development) { return ToInt(kPotatoesPerDevelopment * development); }

bool IsFreeToBuildOn(const Hex_Info& province) {
  return province.building() == kNoBuilding && !province.construction() && !province.city() && !province.beingSpied() &&
         !province.beingAttacked() && province.ModifierCanBuild();
}

// Works for new buildings and upgrades alike, since type is the code of the level to be reached.
// The faction pays at once, when the job starts.
void StartBuilding(Hex_Info& province, int type) {
  const float development = GetData<BuildingData>().DevelopmentCost(type);
  province.SetDevelopment(development);

  // An efficiency of 0.25 leaves a share of 0.75, so a price of 400 becomes 300. The floor at 0
  // keeps an efficiency above 1 from paying the faction for building.
  const double share = std::max(1 - province.SumOfEffect(HexModifierEffects::DevelopmentEfficiency), 0.0);
  FactionOf(province.occupation()).Potatoes -= ToInt(PriceOf(development) * share);

  const int seconds = GetProcessor<IStoreConstructionPrefabs>().ConstructionTime(type);
  const auto job = MakeShared<BuildingTimerClass>(seconds, province, type);
  // The development was already set on the province above, so the job is told not to apply it.
  job->ApplyDevelopment = false;
  GetSystem<IManageConstruction>().InitiateTimer(job);
  if (const Ref<Building> building = province.TryGetBuilding()) building->ChangeBuildingCount(province.occupation(), 1);
}

}  // namespace

// Gives the code of the family's first level. Higher levels follow it one by one, which is why
// other methods add upgrades to it. The array is indexed by the value of SelectableBuildings and
// has to keep the order of that enum.
int BuildDecision_Manager::BuildCode(SelectableBuildings family) {
  using enum BuildingFamily;
  constexpr std::array kFamilies = {Farm, Fortress, RegimentalCamp, MilitaryResearchTower, Manufactory};
  return BuildingType(kFamilies.at(static_cast<int>(family)), 1);
}

float BuildDecision_Manager::BuildingDevelopment(SelectableBuildings family, int upgrades) {
  return GetData<BuildingData>().DevelopmentCost(BuildCode(family) + upgrades);
}

bool BuildDecision_Manager::IsActionAppropriate(Factions faction) {
  const FactionData& record = FactionOf(faction);
  bool able = record.Builders > 0;
  if (able) {
    // A province without a building counts here even if it is busy, so AvailableBuildTargets can
    // still come back empty.
    CanBuildBaseBuilding_ = std::ranges::any_of(
        LandOf(faction), [](const Ref<Hex_Info>& province) { return province->building() == kNoBuilding; });
    able = record.Potatoes >= (CanBuildBaseBuilding_ ? kPotatoesToBuild : kPotatoesToUpgrade);
  }
  Log::Info(able ? "{0} can build!" : "{0} can't build.", faction);
  return able;
}

void BuildDecision_Manager::DoAction(Factions faction) {
  if (!TryToBuild(faction)) {
    // With 12 provinces the faction gets 60 potatoes.
    FactionOf(faction).Potatoes += kIdleHarvestPerProvince * Count(LandOf(faction));
    // The next check sees the potatoes and land as the first job left them, and renews
    // CanBuildBaseBuilding_ for the second try. If that try fails, there is no harvest.
    Log::Info("{0} decided to farm", faction);
  } else if (IsActionAppropriate(faction)) {
    TryToBuild(faction);
  }
}

bool BuildDecision_Manager::TryToBuild(Factions faction) const {
  const std::optional<SelectableBuildings> family = WantedBuilding(faction);
  if (!family) return false;
  ProvinceList candidates = CanBuildBaseBuilding_ ? AvailableBuildTargets(faction) : ProvinceList();
  // Empty provinces and upgrades share one list, so each province in it has the same chance in a
  // pick.
  std::ranges::copy(AvailableUpgradeTargets(*family, faction), std::back_inserter(candidates));
  if (candidates.empty()) return false;
  FindAndStartBuilding(candidates, *family);
  return true;
}

// The tickets below have to stand in the order of kEntrants, because the winner is an index into
// it. Factories hold no tickets until researchLevel reaches 80. With Research 10, Farm 12 and
// Build 8 they then get (14 + 16) / 1.5 = 20. A negative winner means that nobody was drawn.
std::optional<BuildDecision_Manager::SelectableBuildings> BuildDecision_Manager::WantedBuilding(Factions faction) {
  using enum SelectableBuildings;
  constexpr std::array kEntrants = {Farm, Fort, Research, Regiment, Factory};
  const AI_Base_Values& weights = FactionDescriptions().Behaviour(faction);
  const bool industrial = FactionOf(faction).researchLevel >= kResearchForFactories;
  const int factories = industrial ? ToInt((weights.BuildResearch() + weights.BuildFarms()) / 1.5) : 0;
  const int winner = DrawTicket(
      {weights.BuildFarms(), weights.BuildFortress(), weights.BuildResearch(), weights.BuildRegiments(), factories});
  return winner < 0 ? std::nullopt : std::optional(kEntrants.at(winner));
}

ProvinceList BuildDecision_Manager::AvailableBuildTargets(Factions faction) {
  ProvinceList land = LandOf(faction);
  std::erase_if(land, [](const Ref<Hex_Info>& province) { return !IsFreeToBuildOn(*province); });
  return land;
}

ProvinceList BuildDecision_Manager::AvailableUpgradeTargets(SelectableBuildings family, Factions faction) {
  const FactionData& record = FactionOf(faction);
  int upgrades = 0;
  // Counts how many upgrade steps in a row the faction has both unlocked and can pay for at full
  // price, stopping at the first that it can't.
  while (upgrades < record.UpgradeLevel() && record.Potatoes >= PriceOf(BuildingDevelopment(family, upgrades + 1))) {
    ++upgrades;
  }
  const int first = BuildCode(family);
  ProvinceList land = LandOf(faction);
  std::erase_if(land, [&](const Ref<Hex_Info>& province) {
    // With two steps, buildings at the first and second level qualify, as they can rise to the
    // second and third. With none, the range is empty and no province is left.
    return province->building() < first || province->building() >= first + upgrades || province->construction();
  });
  return land;
}

// Needs at least one candidate, which TryToBuild makes sure of. A fully upgraded pick is drawn
// again, up to 11 picks in all, so the loop ends even if no candidate can be used.
void BuildDecision_Manager::FindAndStartBuilding(const ProvinceList& candidates, SelectableBuildings family) {
  for (int pick = 0; pick < kMostPicks; ++pick) {
    Hex_Info& province = *Random::Pick(candidates);
    if (province.building() == kNoBuilding) return StartBuilding(province, BuildCode(family));
    if (!IsFullyUpgraded(province.building())) return StartBuilding(province, province.building() + 1);
  }
  Log::Warning(
      "Couldn't find an available building out of the available build candidates! Something is wrong with the "
      "candidate code! Candidates Length: {0}, First Candidate Building: {1}",
      Count(candidates), candidates.front()->building());
}

}  // namespace Kolvane
