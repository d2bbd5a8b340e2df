#pragma once

#include <vector>

#include "factions/api/factions.h"
#include "platform/serialization/record.h"

namespace Kolvane {

// One faction's score. All of it but the killed troops is counted afresh every second.
struct VictoryPointsClass {
  Factions Faction{};
  int BuildingPoints = 0;
  int CitiesPoints = 0;
  int MonumentPoints = 0;
  int PotatoesPoints = 0;
  int TechnologyPoints = 0;
  int TilePoints = 0;
  int killedTroopsPoints = 0;
  std::vector<Factions> ConqueredCities;  // the player's only: the loyalty of each city held

  int TotalVictoryPoints() const;
  int VolcanoPoints() const;
  int KilledTroopsPoints() const { return killedTroopsPoints; }
  // Stops at 10000.
  void SetKilledTroopsPoints(int value);

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
