/*
 * Counts a faction's victory points from its current record and land, category by category, into
 * the record's VictoryPointsClass. RecountVictoryPoints() clears the sums that CountLand() adds
 * to, then fills the categories that come from single numbers. ScoreOf() does not count; it totals
 * what the last recount left.
 */
#include "capital/scoring.h"

#include "capital/api/victory_points.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/base/containers.h"
#include "platform/base/numbers.h"

namespace Kolvane {
namespace {

constexpr int kTilePoints = 50;
constexpr int kMonumentPoints = 100;
constexpr int kCityPoints = 1000;
constexpr double kConquestBonus = 0.8;  // on all cities, for each one that the player holds
constexpr int kResearchLevelPoints = 10;
constexpr double kPotatoPoints = 0.07;

void CountLand(VictoryPointsClass& points, const ProvinceList& land) {
  for (const Ref<Hex_Info>& province : land) {
    points.TilePoints += kTilePoints;
    if (province->monument()) points.MonumentPoints += kMonumentPoints;
    if (province->city() || province->capital()) points.CitiesPoints += kCityPoints;
    // Filled for Russet alone, so for other factions the factor below stays 1. A capital that is
    // not also a city earns points but is not listed.
    if (province->city() && points.Faction == Factions::Russet) points.ConqueredCities.push_back(province->loyalty());
  }
  // Applied once, after the loop, when both numbers are final: a Russet city and a capital that is
  // not a city give 2000 points, and one listed city raises them to 1.8 * 2000 = 3600.
  points.CitiesPoints = ToInt((1 + kConquestBonus * Count(points.ConqueredCities)) * points.CitiesPoints);
}

// One manufactory, one farm and one fort make 25 * (5 + 2 + 4) = 275.
int BuildingPointsOf(const BuildingCountClass& levels) {
  return 25 * (5 * levels.Manufactories + 2 * levels.Farms + 6 * levels.AdministrationCenters +
               4 * (levels.Forts + levels.RegimentCamps + levels.ResearchTowers));
}

}  // namespace

void RecountVictoryPoints(Factions faction, FactionData& record) {
  VictoryPointsClass& points = *record.VictoryPoints;
  // CountLand() reads the faction from here, so it is set before the count.
  points.Faction = faction;
  // The land count only adds, so without this a recount would pile on the last one.
  points.TilePoints = points.MonumentPoints = points.CitiesPoints = 0;
  points.ConqueredCities.clear();
  // A faction without an entry in the dictionary keeps zero for its land.
  if (const ProvinceList* land = GetSystem<IMapList>().FactionLandDictionary().Find(faction)) CountLand(points, *land);
  points.TechnologyPoints = record.researchLevel * kResearchLevelPoints;
  points.PotatoesPoints = ToInt(record.Potatoes * kPotatoPoints);
  points.BuildingPoints = BuildingPointsOf(record.BuildingCount);
}

int ScoreOf(Factions faction) { return FactionOf(faction).VictoryPoints->TotalVictoryPoints(); }

}  // namespace Kolvane
