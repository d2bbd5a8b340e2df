#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/serialization/saved_type.h"

namespace Kolvane {

// Everything that would be saved of a record, as text, by paths such as "Map_Data.BasicMapData[3].building".
using RecordValues = std::map<std::string, std::string>;

RecordValues ValuesOf(SavedValue record);
// One line for each path whose value differs or that only one side has: "World_Data.sec: 12 -> 60".
std::vector<std::string> Differences(const RecordValues& before, const RecordValues& after);

}  // namespace Kolvane
