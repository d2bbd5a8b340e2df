/*
 * Adds up one faction's score from its stored parts, the volcano points and a head start.
 */
#include "capital/api/victory_points.h"

#include <algorithm>

#include "factions/api/faction_data.h"
#include "platform/serialization/field_list.h"

namespace Kolvane {
namespace {

constexpr int kComputerHeadStart = 250;
constexpr int kMostKilledTroopsPoints = 10000;

}  // namespace

KOLVANE_FIELDS(VictoryPointsClass, "Kolvane.Victory.VictoryPointsClass", Faction, BuildingPoints, CitiesPoints,
               MonumentPoints, PotatoesPoints, TechnologyPoints, TilePoints, killedTroopsPoints, ConqueredCities)

int VictoryPointsClass::TotalVictoryPoints() const {
  // Factions listed before Russet in the enum start 250 points ahead; Russet itself starts at 0.
  const int headStart = Faction < Factions::Russet ? kComputerHeadStart : 0;
  return BuildingPoints + CitiesPoints + MonumentPoints + PotatoesPoints + TechnologyPoints + TilePoints +
         VolcanoPoints() + killedTroopsPoints + headStart;
}

// Read from the faction's own record on each call, so it is not among the saved fields above.
int VictoryPointsClass::VolcanoPoints() const { return FactionOf(Faction).VolcanoEventPoints; }

void VictoryPointsClass::SetKilledTroopsPoints(int value) {
  // Cut off from above only: 12000 is stored as 10000.
  killedTroopsPoints = std::min(value, kMostKilledTroopsPoints);
}

}  // namespace Kolvane
