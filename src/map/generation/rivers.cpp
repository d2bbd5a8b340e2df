// The courses of rivers. A river is traced inland from the coast.
#include <algorithm>

#include "core/api/map_data.h"
#include "map/api/hex_grid.h"
#include "map/api/hex_info.h"
#include "map/generation/map_draft.h"
#include "map/river_line.h"
#include "platform/base/containers.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

struct RiverStep {
  Ref<Hex_Info> tile;  // empty when the river ends where it is
  bool goesOn = false;
};

// While the river is short it heads inland, and turns to the coast or back on itself only when it must.
RiverStep StepInland(const LandGrid& grid, const Hex_Info& from) {
  ProvinceList inner, others;
  for (const Ref<Hex_Info>& tile : grid.getNeighborsList(from)) {
    (grid.IsCoastal(*tile) || tile->river() ? others : inner).push_back(tile);
  }
  if (!inner.empty()) return {Random::Pick(inner), true};
  return {Random::Pick(others), Count(others) > 2};
}

RiverStep StepOrStop(const LandGrid& grid, const Hex_Info& from) {
  auto isRiver = [](const Ref<Hex_Info>& tile) { return tile->river(); };
  ProvinceList candidates = grid.getNeighborsList(from);
  std::erase_if(candidates, [&](const Ref<Hex_Info>& tile) {
    return tile->river() || std::ranges::count_if(grid.getNeighborsList(*tile), isRiver) > 3;
  });
  if (candidates.empty()) return {};
  const int draw = Random::Range(0, Count(candidates) + 1);
  return draw < Count(candidates) ? RiverStep{candidates[draw], true} : RiverStep{};
}

MapData::River TraceRiver(const MapDraft& draft, Ref<Hex_Info> source) {
  MapData::River river;
  RiverStep step{source, true};
  for (int stepsOwed = draft.tunables.preferredMinRiverLength; step.tile; --stepsOwed) {
    step.tile->SetRiver(true);
    river.push_back(MakeShared<Hex_Coordinate>(*step.tile));
    if (!step.goesOn) break;
    step = stepsOwed >= 1 ? StepInland(draft.grid, *step.tile) : StepOrStop(draft.grid, *step.tile);
  }
  return river;
}

// The centre of the first cell of sea beside the tile; the cell above when there is none.
Vec2 GetCoastPositionForRiver(const LandGrid& grid, const Hex_Info& tile) {
  for (int direction = 0; direction < HexGrid::kDirections; ++direction) {
    const Hex_Coordinate cell = HexGrid::Neighbour(tile, direction);
    if (grid.IsSea(cell)) return HexGrid::Centre(cell);
  }
  return HexGrid::Centre(HexGrid::Neighbour(tile, 0));
}

}  // namespace

void generateRivers(MapDraft& draft) {
  ProvinceList sources = draft.grid.allLands();
  std::erase_if(sources, [&](const Ref<Hex_Info>& tile) {
    const int neighbours = draft.grid.getNeighbors(*tile);
    return neighbours < 3 || neighbours > 5;
  });
  auto& rivers = draft.data.RiverCoordinates.emplace();
  for (int i = 0; i < draft.tunables.numberOfRivers && !sources.empty(); ++i) {
    rivers.push_back(TraceRiver(draft, Random::Pick(sources)));
  }
}

void DrawRivers(MapDraft& draft) {
  if (!draft.data.RiverCoordinates) return;
  for (const MapData::River& river : *draft.data.RiverCoordinates) {
    std::vector<Vec2> points;
    for (const Shared<Hex_Coordinate>& cell : river) points.push_back(HexGrid::Centre(draft.grid.TileAt(*cell)));
    const Vec2 mouth = GetCoastPositionForRiver(draft.grid, draft.grid.TileAt(*river.at(0)));
    BuildRiverLine(draft.generator.host().object(), mouth, points);
  }
}

}  // namespace Kolvane
