/*
 * Lists a monument's saved fields and builds new records, each holding its own Hex_Coordinate made
 * from the given cell.
 */
#include "map/api/monument_data.h"

#include "platform/serialization/field_list.h"

namespace Kolvane {

KOLVANE_FIELDS(MonumentData, "MonumentData", MonumentType, MonumentPlace, Location, MonumentName, eventCreated)

MonumentData::MonumentData(Biomes type, int place, const ICoordinate& location, std::string name)
    : MonumentType(type),
      MonumentPlace(place),
      Location(MakeShared<Hex_Coordinate>(location)),
      MonumentName(std::move(name)) {}

}  // namespace Kolvane
