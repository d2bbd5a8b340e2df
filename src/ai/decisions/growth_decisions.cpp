// Colonising, research and farming.

#include <algorithm>

#include "ai/decisions/faction_actions.h"
#include "construction/api/construction.h"
#include "construction/api/job_records.h"
#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

constexpr int kColonizationSeconds = 90;
// Caps each building family by itself, not the sum of them.
constexpr int kMostYieldOfAFamily = 100000;
// Three farming decisions bring in one day's yield.
constexpr int kDecisionsPerDay = 3;

// A province stands in it once for each of the faction's that it borders, so that realms grow compact.
ProvinceList OpenNeighbours(Factions faction) {
  ProvinceList open;
  for (const Ref<Hex_Info>& own : LandOf(faction)) {
    for (const Ref<Hex_Info>& province : Extension_Methods::FindSurroundingLand(*own)) {
      // Land with a construction job or a modifier against colonising is left out here, so both
      // the test and the action skip it.
      const bool barred = province->construction() || province->HasEffect(HexModifierEffects::NoColonize);
      if (province->IsUnclaimed() && !barred) open.push_back(province);
    }
  }
  return open;
}

// Rises with the level: level 4 costs 5 * 4 + 40 = 60 potatoes.
int ResearchCost(const FactionData& record) { return 5 * record.researchLevel + 40; }

int Yield(int perLevel, int levels) { return Clamp(perLevel * levels, 0, kMostYieldOfAFamily); }

}  // namespace

// Does not look at fighting, so the action can win the draw and still find no land to take.
bool ColonizeDecision_Manager::IsActionAppropriate(Factions faction) {
  return FactionOf(faction).Colonists >= 1 && !OpenNeighbours(faction).empty();
}

void ColonizeDecision_Manager::DoAction(Factions faction) {
  Log::Info("{0}decides to colonize", faction);
  ProvinceList candidates = OpenNeighbours(faction);
  // If this empties the list, the faction's turn passes without a colony.
  std::erase_if(candidates, [](const Ref<Hex_Info>& province) { return province->beingAttacked(); });
  if (candidates.empty()) return Log::Info("All the free land next to {0} is being fought over.", faction);
  // The repeated entries do the weighting: a province that borders three of the faction's has
  // three chances against one. Removing duplicates would lose that.
  const Hex_Info& chosen = *Random::Pick(candidates);
  GetSystem<IManageColonization>().InitiateTimer(
      MakeShared<ColonizationData>(faction, chosen.c(), chosen.n(), kColonizationSeconds));
}

bool ResearchDecision_Manager::IsActionAppropriate(Factions faction) {
  return ResearchCost(FactionOf(faction)) <= FactionOf(faction).Potatoes;
}

// Does not test the price again, so it relies on IsActionAppropriate having just held for this
// faction.
void ResearchDecision_Manager::DoAction(Factions faction) {
  FactionData& record = FactionOf(faction);
  // Paid before the level rises, because the cost is worked out from the level: going from 4 to 5
  // first would charge 65 instead of 60.
  record.Potatoes -= ResearchCost(record);
  record.SetResearchLevel(record.researchLevel + Random::Range(1, 3));
}

void FarmDecision_Manager::DoAction(Factions faction) {
  FactionData& record = FactionOf(faction);
  const BuildingCountClass& count = record.BuildingCount;
  // Ten provinces and two farms give 8 * 10 + 40 * 2 = 160 a day.
  const int perDay = 8 * Count(LandOf(faction)) + Yield(40, count.Farms) + Yield(60, count.RegimentCamps) +
                     Yield(100, count.Manufactories) + Yield(100, count.AdministrationCenters) +
                     Yield(40, count.CompostCenters);
  // Whole potatoes only: 160 a day brings 53 for this decision.
  record.Potatoes += perDay / kDecisionsPerDay;
}

}  // namespace Kolvane
