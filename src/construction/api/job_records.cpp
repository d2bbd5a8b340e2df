/*
 * Builds the countdown records for construction, harvests and colonization, and lists the fields
 * that each adds to HexTimeLeftClass. The constructors make a new Hex_Coordinate from the
 * location, so a record does not hold on to the province it was given.
 */
#include "construction/api/job_records.h"

#include "map/api/hex_coordinate.h"
#include "platform/serialization/field_list.h"

namespace Kolvane {

// A field added to one of these records has to be named here too, or ListFields leaves it out.
KOLVANE_SUBCLASS_FIELDS(BuildingTimerClass, HexTimeLeftClass, "BuildingTimerClass", ApplyDevelopment, NoReturnBuilder,
                        buildingType)
KOLVANE_SUBCLASS_FIELDS(ResourceBuildingData, HexTimeLeftClass, "ResourceBuildingData", dinglerApplied)
KOLVANE_SUBCLASS_FIELDS(ColonizationData, HexTimeLeftClass, "ColonizationData", Colonizer, denyIfNotEnoughBuilders)

BuildingTimerClass::BuildingTimerClass(int totalSeconds, const ICoordinate& location, int type)
    : HexTimeLeftClass(totalSeconds, MakeShared<Hex_Coordinate>(location)), buildingType(type) {}

// Seconds come first here but second in the base: 30, 2 means 2 minutes 30 seconds.
BuildingTimerClass::BuildingTimerClass(int seconds, int minutes, const ICoordinate& location, int type)
    : HexTimeLeftClass(minutes, seconds, MakeShared<Hex_Coordinate>(location)), buildingType(type) {}

ResourceBuildingData::ResourceBuildingData(int totalSeconds, const ICoordinate& location)
    : HexTimeLeftClass(totalSeconds, MakeShared<Hex_Coordinate>(location)) {}

ResourceBuildingData::ResourceBuildingData(int minutes, int seconds, const ICoordinate& location)
    : HexTimeLeftClass(minutes, seconds, MakeShared<Hex_Coordinate>(location)) {}

// The coordinate takes n before c.
ColonizationData::ColonizationData(Factions colonizer, int c, int n, int totalSeconds)
    : HexTimeLeftClass(totalSeconds, MakeShared<Hex_Coordinate>(n, c)), Colonizer(colonizer) {}

}  // namespace Kolvane
