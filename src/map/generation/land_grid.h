#pragma once

#include <vector>

#include "map/api/hex_coordinate.h"
#include "map/api/map_list.h"

namespace Kolvane {

// The generator's view of the map: which cells are land, and their tiles. Distances are HexGrid's, so neighbours are
// at 0, and every list comes row by row, from the left.
class LandGrid {
 public:
  // All sea.
  LandGrid(int mapWidth, int mapHeight);

  int mapWidth() const { return mapWidth_; }
  int mapHeight() const { return mapHeight_; }
  std::vector<Hex_Coordinate> Cells() const;

  // These throw for a cell outside the grid.
  bool IsLand(const ICoordinate& cell) const { return mappedHexes_[IndexOf(cell)]; }
  void SetLand(const ICoordinate& cell, bool land) { mappedHexes_[IndexOf(cell)] = land; }
  void AddTile(Hex_Info& tile);
  Hex_Info& TileAt(const ICoordinate& cell) const { return *landArray_[IndexOf(cell)]; }

  // In order of creation.
  const ProvinceList& allLands() const { return allLands_; }

  std::vector<Hex_Coordinate> getMapNeighborsList(const ICoordinate& cell, int distance) const;
  int getMapNeighbors(const ICoordinate& cell) const;
  ProvinceList getNeighborsList(const ICoordinate& cell, int distance = 0) const;
  int getNeighbors(const ICoordinate& cell, int distance = 0) const;
  bool IsCoastal(const ICoordinate& cell) const { return getNeighbors(cell) <= 5; }
  // Also true beyond the grid.
  bool IsSea(const ICoordinate& cell) const { return !Holds(cell) || !IsLand(cell); }
  bool hasCityInRange(const ICoordinate& cell, int distance) const;

 private:
  bool Holds(const ICoordinate& cell) const;
  int IndexOf(const ICoordinate& cell) const;

  int mapWidth_;
  int mapHeight_;
  std::vector<bool> mappedHexes_;
  ProvinceList landArray_;
  ProvinceList allLands_;
};

}  // namespace Kolvane
