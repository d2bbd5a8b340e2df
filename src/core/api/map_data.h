#pragma once

#include <optional>
#include <vector>

#include "core/api/data_returnable.h"
#include "platform/base/shared.h"
#include "platform/serialization/record.h"

namespace Kolvane {

struct Hex_Coordinate;
struct Hex_Save;
struct MonumentData;

// The map in the campaign save.
struct MapData : IDataReturnable {
  using River = std::vector<Shared<Hex_Coordinate>>;

  std::vector<Shared<Hex_Save>> BasicMapData;
  std::optional<std::vector<River>> RiverCoordinates;            // absent until the rivers are generated
  std::vector<Shared<Hex_Coordinate>> ExtraUnfoggedCoordinates;  // cells whose fog stays lifted
  std::vector<Shared<MonumentData>> MonumentList;

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
