#pragma once

#include "core/api/time_left.h"
#include "factions/api/factions.h"

// The saved countdowns of the work that runs on provinces. Mind the argument orders, which differ.

namespace Kolvane {

class ICoordinate;

// A construction or upgrade; with type 0, a chop, an exploitation or a blight clearing.
struct BuildingTimerClass : HexTimeLeftClass {
  BuildingTimerClass() = default;
  BuildingTimerClass(int totalSeconds, const ICoordinate& location, int type);
  BuildingTimerClass(int seconds, int minutes, const ICoordinate& location, int type);

  bool ApplyDevelopment = true;  // the new level's development has yet to be charged
  bool NoReturnBuilder = false;  // the job neither takes a builder nor gives one back
  int buildingType = 0;

  void ListFields(FieldList& fields);
};

// The wait for the next harvest of a farm, compost center or research tower.
struct ResourceBuildingData : HexTimeLeftClass {
  ResourceBuildingData() = default;
  ResourceBuildingData(int totalSeconds, const ICoordinate& location);
  ResourceBuildingData(int minutes, int seconds, const ICoordinate& location);

  bool dinglerApplied = false;

  void ListFields(FieldList& fields);
};

struct ColonizationData : HexTimeLeftClass {
  ColonizationData() = default;
  ColonizationData(Factions colonizer, int c, int n, int totalSeconds);

  Factions Colonizer{};
  bool denyIfNotEnoughBuilders = true;  // the builder or colonist has yet to be taken

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
