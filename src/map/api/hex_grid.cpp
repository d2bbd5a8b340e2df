/*
 * Works out neighbours, distances and world positions on a hexagon grid, where the parity of a
 * column decides how rows line up with those beside it.
 */
#include "map/api/hex_grid.h"

#include <array>
#include <cstdlib>

namespace Kolvane::HexGrid {

Hex_Coordinate Neighbour(const ICoordinate& cell, int direction) {
  static constexpr std::array<int, kDirections> kColumnShift{0, 1, 1, 0, -1, -1};
  static constexpr std::array<int, kDirections> kEvenRowShift{-1, 0, 1, 1, 1, 0};
  static constexpr std::array<int, kDirections> kOddRowShift{-1, -1, 0, 1, 0, -1};
  // Direction 1 leads from row 4, column 2 to row 4, column 3, but from there to row 3, column 4.
  const auto& rowShift = cell.returnC() % 2 == 0 ? kEvenRowShift : kOddRowShift;
  return {cell.returnN() + rowShift.at(direction), cell.returnC() + kColumnShift.at(direction)};
}

int Distance(const ICoordinate& from, const ICoordinate& to) {
  // Slanting the rows removes the parity: row 4, column 2 becomes 3 and row 3, column 4 becomes 1,
  // so the distance is (2 + 0 + 2) / 2 - 1 = 1.
  auto slantedRow = [](const ICoordinate& cell) { return cell.returnN() - (cell.returnC() + cell.returnC() % 2) / 2; };
  const int columns = from.returnC() - to.returnC();
  const int rows = slantedRow(from) - slantedRow(to);
  return (std::abs(columns) + std::abs(columns + rows) + std::abs(rows)) / 2 - 1;
}

Vec2 Centre(const ICoordinate& cell) {
  const float drop = cell.returnC() % 2 == 0 ? kRowStep / 2 : 0;
  return {cell.returnC() * kColumnStep, -cell.returnN() * kRowStep - drop};
}

}  // namespace Kolvane::HexGrid
