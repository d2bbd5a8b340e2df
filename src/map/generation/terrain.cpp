// The island's outline and its biomes.
#include <algorithm>

#include "map/api/hex_grid.h"
#include "map/api/hex_info.h"
#include "map/generation/map_draft.h"
#include "platform/base/containers.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

// Drawn along the frame one cell inside the border.
std::vector<Hex_Coordinate> DrawSeaSeeds(const MapTunables& tunables) {
  const int lastRow = tunables.mapHeight - 2;
  const int lastColumn = tunables.mapWidth - 2;
  std::vector<Hex_Coordinate> seeds;
  auto offer = [&](int c, int n) {
    if (ChanceInTenths(tunables.borderSeedPercent)) seeds.emplace_back(n, c);
  };
  for (int n : {1, lastRow}) {
    for (int c = 1; c <= lastColumn; ++c) offer(c, n);
  }
  for (int c : {1, lastColumn}) {
    for (int n = 1; n <= lastRow; ++n) offer(c, n);
  }
  return seeds;
}

// Beyond the first ring the sea only takes cells that it already touches.
void carveAroundHex(MapDraft& draft, const Hex_Coordinate& seed) {
  const std::array chances{draft.tunables.zeroAwayC, draft.tunables.oneAwayC, draft.tunables.twoAwayC};
  for (int distance = 0; distance < Count(chances); ++distance) {
    std::vector<Hex_Coordinate> ring = draft.grid.getMapNeighborsList(seed, distance);
    std::ranges::reverse(ring);
    for (const Hex_Coordinate& cell : ring) {
      if (ChanceInTenths(chances[distance]) && (distance == 0 || draft.grid.getMapNeighbors(cell) <= 5)) {
        draft.grid.SetLand(cell, false);
      }
    }
  }
}

// Beyond the first ring a tile must touch one of its own ring that has the seed's biome, which keeps patches whole.
bool willGenBiome(const MapDraft& draft, const Hex_Info& seed, const Hex_Info& tile) {
  const std::array chances{draft.tunables.zeroAwayB, draft.tunables.oneAwayB, draft.tunables.twoAwayB};
  const int distance = HexGrid::Distance(seed, tile);
  if (tile.isGen || distance >= Count(chances) || !ChanceInTenths(chances[distance])) return false;
  return distance == 0 || std::ranges::any_of(draft.grid.getNeighborsList(tile), [&](const auto& other) {
           return other->isGen && other->Biome() == seed.Biome() && HexGrid::Distance(seed, *other) == distance;
         });
}

}  // namespace

bool ChanceInTenths(int tenths) { return Random::Range(1, 11) <= tenths; }

void carveMap(MapDraft& draft) {
  std::vector<Hex_Coordinate> seeds = DrawSeaSeeds(draft.tunables);
  std::ranges::reverse(seeds);
  for (const Hex_Coordinate& seed : seeds) carveAroundHex(draft, seed);
}

void generateHexBiomes(MapDraft& draft) {
  ProvinceList rawLands = draft.grid.allLands();
  while (!rawLands.empty()) {
    Hex_Info& seed = *Random::Pick(rawLands);
    const auto biome = static_cast<Biomes>(Random::Range(0, ToInt(Biomes::Desert) + 1));
    generateBiome(draft, seed, biome);
    for (auto tile = rawLands.rbegin(); tile != rawLands.rend(); ++tile) {
      if (willGenBiome(draft, seed, **tile)) generateBiome(draft, **tile, biome);
    }
    std::erase_if(rawLands, [](const auto& tile) { return tile->isGen; });
  }
}

}  // namespace Kolvane
