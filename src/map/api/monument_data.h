#pragma once

#include <string>

#include "map/api/biomes.h"
#include "map/api/hex_coordinate.h"

namespace Kolvane {

// One landmark standing on the map, in the campaign save.
struct MonumentData {
  MonumentData() = default;
  MonumentData(Biomes type, int place, const ICoordinate& location, std::string name);

  Biomes MonumentType{};  // the entry of Hex_Gen::MonumentTransforms
  int MonumentPlace = 0;  // the index in that entry's list
  Shared<Hex_Coordinate> Location;
  std::string MonumentName;
  bool eventCreated = false;  // its decision tree has been started

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
