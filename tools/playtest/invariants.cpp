/*
 * Recounts what the map and the running jobs hold, compares it with the stored totals, lists and
 * flags, and words each mismatch as a sentence. Broken refreshes the records first, then checks
 * the campaign's totals, then each active faction, then each province. The checks append to one
 * shared list and do not stop at a fault, so a single call can give several. Only the development
 * check carries state from one call to the next.
 */
#include "playtest/invariants.h"

#include "ai/api/ai_battle.h"
#include "ai/api/intatergence_data.h"
#include "construction/api/building.h"
#include "construction/api/building_data.h"
#include "construction/api/construction.h"
#include "core/api/data_handler.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/battle_class.h"
#include "military/api/military_data.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "playtest/campaign.h"

namespace Kolvane {
namespace {

using Faults = std::vector<std::string>;

// Sums of floats pick up rounding, so a drift of 0.05 passes while one of 0.2 is a fault.
constexpr float kDevelopmentTolerance = 0.1f;

// By BuildingFamily.
constexpr std::array<int BuildingCountClass::*, kBuildingFamilies> kCountOfFamily = {
    &BuildingCountClass::Farms,
    &BuildingCountClass::Forts,
    &BuildingCountClass::CIABuidings,
    &BuildingCountClass::RegimentCamps,
    &BuildingCountClass::AdministrationCenters,
    &BuildingCountClass::Manufactories,
    &BuildingCountClass::ResearchTowers,
    &BuildingCountClass::ResearchTowers,
    &BuildingCountClass::ResearchTowers,
    &BuildingCountClass::CourtHouses,
    &BuildingCountClass::Hospitals,
    &BuildingCountClass::CompostCenters};

std::string Named(const Hex_Info& province) {
  return Format("{0} ({1}, {2}; {3})", province.provinceName(), province.c(), province.n(), province.occupation());
}

// Counts the jobs at the province's coordinates across all the lists given: one in the first and
// two in the third make 3. The fold has no value for an empty pack, so at least one list must be
// passed.
template <class... Lists>
int JobsOn(const Hex_Info& province, const Lists&... lists) {
  const auto isHere = [&](const auto& job) {
    return job->Location->returnC() == province.c() && job->Location->returnN() == province.n();
  };
  return static_cast<int>((std::ranges::count_if(lists, isHere) + ...));
}

// The two checks complete each other. Membership shows that no province is missing from its
// owner's list, and the total then shows that the lists hold nothing more: of 100 provinces, one
// listed twice makes 101.
void CheckLandLists(Faults& faults) {
  int listed = 0;
  for (const auto& [faction, land] : GetSystem<IMapList>().FactionLandDictionary()) listed += Count(land);
  if (listed != Count(AllLand()))
    faults.push_back(Format("The land lists hold {0} of {1} provinces.", listed, Count(AllLand())));
  for (const Ref<Hex_Info>& province : AllLand()) {
    if (!Contains(GetSystem<IMapList>().FactionLandDictionary().at(province->occupation()), province))
      faults.push_back(Named(*province) + " is not in its owner's land list.");
  }
}

// Free and working builders must add up to the total exactly: of 5, 3 free with one clearing
// blight and one building is right. Construction counts only on the player's land and without
// NoReturnBuilder, while colonization goes by who colonizes, not by who holds the land.
void CheckBuilders(Faults& faults) {
  const BuildingData& data = GetData<BuildingData>();
  int working = Count(data.InProgressBlightClear);
  for (const auto& job : data.InProgressConstruction)
    working += !job->NoReturnBuilder && ProvinceAt(*job->Location).IsPlayers();
  for (const auto& job : data.InProgressColonization) working += job->Colonizer == Factions::Russet;
  if (data.builders + working != data.buildersTotal)
    faults.push_back(Format("Of {0} builders {1} are free and {2} work.", data.buildersTotal, data.builders, working));
}

// Only a shortfall is a fault. With a maximum of 3, 1 free and 1 away is reported, but 2 free and
// 2 away passes.
void CheckSpies(Faults& faults) {
  const IntatergenceData& data = GetData<IntatergenceData>();
  const int away = Count(data.CurrentMissions);
  // A spy who is lost while all are away is missed only once they are back.
  if (data.spyTatoCount + away < data.spyTatoMax)
    faults.push_back(Format("Of {0} spies {1} are free and {2} away.", data.spyTatoMax, data.spyTatoCount, away));
}

// Compares levels, not numbers of buildings: farms of levels 2 and 3 must be counted as 5.
void CheckBuildingCounts(Factions faction, const FactionData& record, Faults& faults) {
  BuildingCountClass onTheMap;
  for (const Ref<Hex_Info>& province : LandOf(faction)) {
    if (const Ref<Building> building = province->TryGetBuilding())
      onTheMap.*kCountOfFamily.at(ToInt(FamilyOfBuilding(building->type))) += building->level;
  }
  // Three families share the ResearchTowers count. Each is compared with the sum of all three, so
  // one mismatch there gives three sentences.
  for (BuildingFamily family : EnumValues<BuildingFamily>()) {
    const int counted = record.BuildingCount.*kCountOfFamily.at(ToInt(family));
    const int standing = onTheMap.*kCountOfFamily.at(ToInt(family));
    // Some of a computer faction's policies count as farms.
    const bool mayHaveMore = faction != Factions::Russet && family == BuildingFamily::Farm;
    // For a computer faction's farms 7 counted against 5 standing passes and 4 does not; elsewhere
    // the two must be equal.
    if (mayHaveMore ? counted < standing : counted != standing)
      faults.push_back(Format("{0} counts {1} levels of {2}, but has {3}.", faction, counted, family, standing));
  }
}

void CheckBuilding(const Hex_Info& province, Faults& faults) {
  const Ref<Building> building = province.TryGetBuilding();
  // A province without a building must show kNoBuilding. The comparison waits while work is going
  // on, but the development check below does not.
  if (!IsBeingBuiltOn(province) && (building ? building->type : kNoBuilding) != province.building())
    faults.push_back(Format("{0} does not show its building {1}.", Named(province), province.building()));
  if (!building && province.development() != 0)
    faults.push_back(Named(province) + " has development without a building.");
}

// Faults both a flag without jobs and jobs without a flag. Several jobs under one flag agree with
// it.
void CheckFlag(const Hex_Info& province, std::string_view name, bool flag, int jobs, Faults& faults) {
  if (flag != (jobs > 0))
    faults.push_back(Format("{0} has {1} {2}, and {3} such jobs.", Named(province), name, flag, jobs));
}

void CheckFlags(const Hex_Info& province, Faults& faults) {
  const BuildingData& work = GetData<BuildingData>();
  const MilitaryData& war = GetData<MilitaryData>();
  const int works = JobsOn(province, work.InProgressConstruction, work.InProgressColonization, work.InProgressChopping,
                           work.InProgressBlightClear, work.InProgressExploitation);
  // The site of the White citadel is busy without a timer.
  if (province.ModifierCanBuild() || works > 0)
    CheckFlag(province, "construction", province.construction(), works, faults);
  // One flag stands for every kind of fight, so the computer factions' battles are counted along
  // with the four military lists.
  const int fights = JobsOn(province, war.BattleStorage, war.RaidStorage, war.SiegeStorage, war.SeizeStorage,
                            GetData<FactionOverarchingData>().AIBattles);
  CheckFlag(province, "beingAttacked", province.beingAttacked(), fights, faults);
  CheckFlag(province, "beingSpied", province.beingSpied(),
            JobsOn(province, GetData<IntatergenceData>().CurrentMissions), faults);
}

void CheckGarrison(const Hex_Info& province, Faults& faults) {
  // The smallest count is enough to find a negative one: 4, 0 and -1 give -1. There must be at
  // least one count, as the minimum of an empty range is undefined.
  if (std::ranges::min(province.army()->Counts()) < 0) faults.push_back(Named(province) + " has fewer than no troops.");
}

}  // namespace

// The player's figure is what was paid, so it moves away from the provinces' sum while there is a discount.
void Invariants::CheckDevelopment(Faults& faults) {
  const BuildingData& data = GetData<BuildingData>();
  // Becomes the provinces' sum less the player's figure: 30 on the map against 24 paid leaves 6.
  float saved = -data.development;
  bool pricesDiffer = data.devReduction != 0;
  for (const Ref<Hex_Info>& province : LandOf(Factions::Russet)) {
    saved += province->development();
    pricesDiffer |= province->HasEffect(HexModifierEffects::DevelopmentEfficiency);
  }
  // Tests whether that gap has moved since the last check, and only if prices were plain both then
  // and now. After a gap of 6, sums of 36 and 31 leave 5 and report a stray of 1. The first check
  // compares with 0.
  if (!pricesDiffer && !pricesDiffered_ && std::abs(saved - developmentSaved_) > kDevelopmentTolerance)
    faults.push_back(Format("The development strayed from the provinces' by {0}.", developmentSaved_ - saved));
  // Stored even after a fault or during a discount, so a slip is reported once and later checks
  // start from the present gap.
  developmentSaved_ = saved;
  pricesDiffered_ = pricesDiffer;
}

Faults Invariants::Broken() {
  UpdateRecords();
  Faults faults;
  CheckLandLists(faults);
  CheckBuilders(faults);
  CheckSpies(faults);
  CheckDevelopment(faults);
  FactionTable().ForEachActiveFaction(
      [&](Factions faction, FactionData& record) { CheckBuildingCounts(faction, record, faults); });
  for (const Ref<Hex_Info>& province : AllLand()) {
    CheckBuilding(*province, faults);
    CheckFlags(*province, faults);
    CheckGarrison(*province, faults);
  }
  return faults;
}

}  // namespace Kolvane
