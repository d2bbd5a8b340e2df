#pragma once

#include "map/api/hex_coordinate.h"
#include "platform/base/geometry.h"

// The geometry of the map: columns of flat-topped hexagons, the even columns half a cell lower than the odd ones.
namespace Kolvane::HexGrid {

inline constexpr float kColumnStep = 1.9112f;
inline constexpr float kRowStep = 2.205f;
// No map has more columns or rows.
inline constexpr int kMaxSize = 35;
// Directions are counted clockwise from the top.
inline constexpr int kDirections = 6;

// It may lie outside the map.
Hex_Coordinate Neighbour(const ICoordinate& cell, int direction);
// The cells between the two: 0 for neighbours, -1 from a cell to itself.
int Distance(const ICoordinate& from, const ICoordinate& to);
// In world units.
Vec2 Centre(const ICoordinate& cell);

}  // namespace Kolvane::HexGrid
