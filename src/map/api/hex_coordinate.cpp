/*
 * Gives a cell its field list, a copy and a text form.
 */
#include "map/api/hex_coordinate.h"

#include "platform/base/format.h"
#include "platform/serialization/field_list.h"

namespace Kolvane {

KOLVANE_FIELDS(Hex_Coordinate, "Hex_Coordinate", c, n)

Shared<Hex_Coordinate> Hex_Coordinate::Clone() const { return MakeShared<Hex_Coordinate>(n, c); }

// Hex_Coordinate(5, 3) prints as "c - 3, n - 5".
std::string Hex_Coordinate::ToString() const { return Format("c - {0}, n - {1}", c, n); }

}  // namespace Kolvane
