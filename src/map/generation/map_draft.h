#pragma once

#include <array>

#include "map/api/hex_gen.h"
#include "map/generation/land_grid.h"

namespace Kolvane {

struct MapData;

// The shape of new maps. Chances are in tenths.
struct MapTunables {
  int mapHeight = 20;
  int mapWidth = 30;
  int borderSeedPercent = 3;
  // The sea carves the rings around a seed, and a biome spreads over them.
  int zeroAwayC = 9, oneAwayC = 7, twoAwayC = 5;
  int zeroAwayB = 9, oneAwayB = 5, twoAwayB = 1;
  int numberOfRivers = 1;
  int preferredMinRiverLength = 3;
  int oneAwayF = 7;  // a large faction claims the second ring around its city
  // Starting garrisons. Only the whole part of a factor counts.
  double fingerlingArmy = 1.4, whiteArmy = 1.0, yellowArmy = 1.0, greenArmy = 2.0, redArmy = 1.0, purpleArmy = 1.5;
  // From the game mode.
  int numCities = 6;
  int monumentProbability = 0;  // a tile gets a landmark in (this + 1) of 1000 attempts
};

// A map while it is generated or rebuilt: what the steps below work on.
struct MapDraft {
  MapDraft(Hex_Gen& generator, const MapTunables& tunables);

  Hex_Gen& generator;
  MapTunables tunables;
  IMapList& mapList;
  MapData& data;
  LandGrid grid;
  GameObject& landHolder;
  GameObject& fogHolder;
};

bool ChanceInTenths(int tenths);

// ---- The two ways to a map.
void GenerateNewMap(MapDraft& draft);
void RebuildSavedMap(MapDraft& draft);

// ---- The steps of a new map, in their order.
void carveMap(MapDraft& draft);
void generateHexBiomes(MapDraft& draft);
void generateRivers(MapDraft& draft);
void generateFactions(MapDraft& draft);
void generateNames(MapDraft& draft);
void generateMonuments(MapDraft& draft);
void SetCapital(MapDraft& draft);
void InitializeHexInfos(MapDraft& draft);

// ---- What new and saved maps share.
Hex_Info& PlaceTile(MapDraft& draft, Shared<Hex_Save> record);
void GenerateFog(MapDraft& draft, const ICoordinate& cell);
void generateBiome(MapDraft& draft, Hex_Info& tile, Biomes biome);
void generateBeaches(MapDraft& draft);
void DrawRivers(MapDraft& draft);
void AddAllToWorldScript(MapDraft& draft);
void PutAppropriateFogInSea(MapDraft& draft);
// Sets the owner with its colours and flag, without any of the rules of a conquest.
void LocalFactionChange(Hex_Info& tile, Factions faction, bool RefreshWithChangeValue);
void ShowCapital(MapDraft& draft, Hex_Info& tile, int level);
void AddToPlayerTargets(const Hex_Info& tile);

}  // namespace Kolvane
