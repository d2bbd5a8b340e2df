/*
 * Keeps the land flags and tiles of the map in flat arrays with one element per cell, and answers
 * questions about neighbours from them. The flags come first and the tiles later through AddTile,
 * so searches that return cells work from the start, while those that return tiles need the land
 * to have been placed.
 */
#include "map/generation/land_grid.h"

#include <algorithm>

#include "map/api/hex_grid.h"
#include "map/api/hex_info.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"

namespace Kolvane {

LandGrid::LandGrid(int mapWidth, int mapHeight)
    : mapWidth_(mapWidth),
      mapHeight_(mapHeight),
      mappedHexes_(mapWidth * mapHeight),
      landArray_(mapWidth * mapHeight) {}

std::vector<Hex_Coordinate> LandGrid::Cells() const {
  std::vector<Hex_Coordinate> cells;
  for (int n = 0; n < mapHeight_; ++n) {
    for (int c = 0; c < mapWidth_; ++c) cells.emplace_back(n, c);
  }
  return cells;
}

void LandGrid::AddTile(Hex_Info& tile) {
  // Throws for a cell outside the grid before anything is stored.
  SetLand(tile, true);
  landArray_[IndexOf(tile)] = tile;
  allLands_.push_back(tile);
}

std::vector<Hex_Coordinate> LandGrid::getMapNeighborsList(const ICoordinate& cell, int distance) const {
  std::vector<Hex_Coordinate> found;
  // Neighbours are at distance 0, so the box has to reach one cell further than the distance. The
  // exact distance then picks the ring out of it.
  const int reach = distance + 1;
  for (int n = cell.returnN() - reach; n <= cell.returnN() + reach; ++n) {
    for (int c = cell.returnC() - reach; c <= cell.returnC() + reach; ++c) {
      const Hex_Coordinate other(n, c);
      // IsSea is also true beyond the grid, so the box may hang over the edge without a throw.
      if (!IsSea(other) && HexGrid::Distance(cell, other) == distance) found.push_back(other);
    }
  }
  return found;
}

int LandGrid::getMapNeighbors(const ICoordinate& cell) const { return getNeighbors(cell, 0); }

// Land without a tile has an empty reference here, so use this only once every land cell has had
// its AddTile.
ProvinceList LandGrid::getNeighborsList(const ICoordinate& cell, int distance) const {
  ProvinceList tiles;
  for (const Hex_Coordinate& other : getMapNeighborsList(cell, distance)) tiles.push_back(TileAt(other));
  return tiles;
}

int LandGrid::getNeighbors(const ICoordinate& cell, int distance) const {
  return Count(getMapNeighborsList(cell, distance));
}

// Searches ring by ring from the nearest and stops at the first city.
bool LandGrid::hasCityInRange(const ICoordinate& cell, int distance) const {
  for (int ring = 0; ring <= distance; ++ring) {
    if (std::ranges::any_of(getNeighborsList(cell, ring), [](const auto& tile) { return tile->city(); })) return true;
  }
  return false;
}

bool LandGrid::Holds(const ICoordinate& cell) const {
  return cell.returnC() >= 0 && cell.returnC() < mapWidth_ && cell.returnN() >= 0 && cell.returnN() < mapHeight_;
}

int LandGrid::IndexOf(const ICoordinate& cell) const {
  if (!Holds(cell)) throw ArgumentError(Format("The cell {0} is not on the map.", Hex_Coordinate(cell).ToString()));
  // Row by row: at a width of 30, row 2 and column 5 give 65. Without the check above, column 30
  // of row 0 would silently mean the first cell of row 1.
  return cell.returnN() * mapWidth_ + cell.returnC();
}

}  // namespace Kolvane
