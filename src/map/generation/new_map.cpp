// The order of a new map's steps, and the last of them: landmarks, the capital and the terrain's modifiers.
#include "core/api/data_handler.h"
#include "core/api/map_data.h"
#include "core/api/world_data.h"
#include "map/api/hex_info.h"
#include "map/generation/map_draft.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/host/application.h"

namespace Kolvane {
namespace {

constexpr TroopCounts kCapitalGarrison{75, 25, 0};

// A new grid is all sea, so it is filled with land first for carveMap to work on.
void mapHexes(MapDraft& draft) {
  for (const Hex_Coordinate& cell : draft.grid.Cells()) draft.grid.SetLand(cell, true);
}

void renderHexes(MapDraft& draft) {
  for (const Hex_Coordinate& cell : draft.grid.Cells()) {
    if (draft.grid.IsLand(cell)) {
      auto record = MakeShared<Hex_Save>();
      record->c = cell.c;
      record->n = cell.n;
      record->occupation = Factions::NoFaction;
      PlaceTile(draft, record);
    }
    // Outside the condition on purpose: sea cells get fog as well, and PutAppropriateFogInSea
    // looks it up later.
    GenerateFog(draft, cell);
  }
}

void CheckToAddMonument(MapDraft& draft, Hex_Info& tile, Biomes MonumentType) {
  MonumentRegristry& entry = draft.generator.MonumentTransforms.at(MonumentType);
  if (entry.MonumentCheck.size() != entry.MonumentTransformList.size()) {
    Log::Error("Monument List not same size as its Bool List");
  }
  // Gathers the landmarks not yet placed, so each appears at most once on a map.
  std::vector<int> unused;
  for (int index = 0; index < Count(entry.MonumentCheck); ++index) {
    if (!entry.MonumentCheck[index]) unused.push_back(index);
  }
  if (unused.empty() || tile.city() || tile.monument()) return;
  // With a probability of 4 the draws 0 to 4 pass, five in a thousand. Even 0 leaves one chance.
  if (Random::Range(0, 1000) > draft.tunables.monumentProbability) return;

  const int index = Random::Pick(unused);
  entry.MonumentCheck[index] = true;
  tile.SetMonument(true);
  // Replaces the name from generateNames, which is why names are given out before landmarks.
  tile.SetProvinceName(draft.generator.PlaceMonument(tile, MonumentType, index).name());
}

// On a crowded map the wishes for room, and then for distance from cities, are given up.
ProvinceList CapitalSites(const LandGrid& grid) {
  // Each list is a part of the one before. A tile beside a city is only free; one with four land
  // neighbours and no city near is also apart; a fifth neighbour makes it roomy.
  ProvinceList free, apart, roomy;
  for (const Ref<Hex_Info>& tile : grid.allLands()) {
    if (tile->monument() || tile->city()) continue;
    free.push_back(tile);
    if (grid.hasCityInRange(*tile, 0)) continue;
    apart.push_back(tile);
    if (grid.getNeighbors(*tile) >= 5) roomy.push_back(tile);
  }
  return !roomy.empty() ? roomy : !apart.empty() ? apart : free;
}

// Effects and values pair up by position, so a river means -0.2 for InfHPAttack and 15 for
// FarmGain. A tile has one biome at most here, but river and landmark come on top: a river in
// grasslands carries FarmGain twice, 20 and 15.
void AddTerrainModifiers(Hex_Info& tile) {
  using enum HexModifierEffects;
  if (tile.Biome() == Biomes::Grasslands) {
    tile.AddModifier(Modifier_Class("Lush", ModifierImages::Grasslands, {FarmGain}, {20}));
  } else if (tile.Biome() == Biomes::Jungle) {
    tile.AddModifier(Modifier_Class("Overgrowth", ModifierImages::Jungle, {BuildTime}, {60}));
  } else if (tile.Biome() == Biomes::Desert) {
    tile.AddModifier(Modifier_Class("Dry", ModifierImages::Desert, {FarmGain}, {-10}));
  }
  if (tile.river()) {
    tile.AddModifier(Modifier_Class("River", ModifierImages::River, {InfHPAttack, FarmGain}, {-0.2, 15}));
  }
  if (tile.monument()) tile.AddModifier(Modifier_Class("Legendary", ModifierImages::Legendary, {NoBuild}, {0}));
}

// A province that cannot be recorded does not stop the others.
void RecordProvince(MapDraft& draft, const Hex_Info& tile) {
  try {
    // Recorded first, so the province stays in the data even if adding it as a target fails.
    draft.data.BasicMapData.push_back(tile.HexProperties);
    if (tile.IsPlayers()) AddToPlayerTargets(tile);
  } catch (const Error&) {
    Log::Warning("ERROR IN SAVING, PLEASE CONSULT World_Script()!");
  }
}

void GiveToPlayer(Hex_Info& tile) {
  LocalFactionChange(tile, Factions::Russet, true);
  // LocalFactionChange leaves loyalty alone, so it is set separately.
  tile.SetLoyalty(Factions::Russet);
}

// Only direct neighbours without a city can be given, and each leaves the list when picked, so
// none is given twice. With five neighbours, one of them a city, a wish for six ends after four.
void GiveTileMoreLand(MapDraft& draft, const Hex_Info& capital, int tilesToGive) {
  ProvinceList around = draft.grid.getNeighborsList(capital);
  Log::Info("SurroundingLand for Capital: {0}", Count(around));
  std::erase_if(around, [](const auto& tile) { return tile->city(); });
  for (; tilesToGive > 0 && !around.empty(); --tilesToGive) {
    const Ref<Hex_Info> tile = Random::Pick(around);
    RemoveFirst(around, tile);
    GiveToPlayer(*tile);
    AddToPlayerTargets(*tile);
    tile->DiscoverMapRadius();
  }
}

void FoundCapital(MapDraft& draft, Hex_Info& tile) {
  GiveToPlayer(tile);
  ShowCapital(draft, tile, 0);
  tile.DiscoverMapRadius();
  GiveTileMoreLand(draft, tile, 6);
}

void FoundCity(Hex_Info& tile) {
  tile.HideImagery();
  tile.AddModifier(CityWalls());
  tile.PlaceCity();
}

}  // namespace

Modifier_Class CityWalls() {
  using enum HexModifierEffects;
  return {"City Walls", ModifierImages::Expansion, {ArtAPAttack, RangeAPDefend}, {0.25, 0.25}};
}

void generateMonuments(MapDraft& draft) {
  for (auto& [type, entry] : draft.generator.MonumentTransforms) {
    // The marks belong to the generator and not to the draft, so they are cleared for each new map
    // and sized to the landmarks there are.
    entry.MonumentCheck.assign(entry.MonumentTransformList.size(), false);
  }
  for (const Ref<Hex_Info>& tile : draft.grid.allLands()) {
    // A coastal tile gets two attempts, one for the coast and one for its biome. If the first
    // succeeds, the second returns at once because the tile already has a landmark.
    if (draft.grid.IsCoastal(*tile)) CheckToAddMonument(draft, *tile, Biomes::Coastal);
    CheckToAddMonument(draft, *tile, tile->Biome());
  }
}

// Only marks the tile and sets its garrison. The surrounding land, the picture and the discovery
// follow in InitializeHexInfos, which finds the capital by this mark.
void SetCapital(MapDraft& draft) {
  const ProvinceList sites = CapitalSites(draft.grid);
  Hex_Info& capital = *Random::Pick(sites);
  draft.mapList.SetCapitalObject(capital);
  capital.SetCapital(true);
  capital.ChangeArmy(kCapitalGarrison, false);
  capital.army()->Faction = Factions::Russet;
  AddToPlayerTargets(capital);
}

void InitializeHexInfos(MapDraft& draft) {
  const ProvinceList& allLands = draft.grid.allLands();
  for (const Ref<Hex_Info>& tile : allLands) RecordProvince(draft, *tile);
  for (const Ref<Hex_Info>& tile : allLands) LocalFactionChange(*tile, tile->occupation(), true);
  for (const Ref<Hex_Info>& tile : allLands) {
    AddTerrainModifiers(*tile);
    if (tile->capital()) FoundCapital(draft, *tile);
    if (tile->city() && !tile->monument()) FoundCity(*tile);
    tile->SetKnownOnMap(tile->knownOnMap());
  }
  // A pass of its own, because FoundCapital can hand over tiles the loop above has already
  // visited. Borders drawn there could show a former owner.
  for (const Ref<Hex_Info>& tile : allLands) tile->RefreshBorders();
}

// The order matters. Carving precedes the tiles, which are made only for remaining land. Factions
// come before the world lists, which sort by owner, and before names, which depend on loyalty. The
// capital waits for cities and landmarks, since it avoids both.
void GenerateNewMap(MapDraft& draft) {
  mapHexes(draft);
  carveMap(draft);
  renderHexes(draft);
  generateHexBiomes(draft);
  generateBeaches(draft);
  generateRivers(draft);
  DrawRivers(draft);
  generateFactions(draft);
  AddAllToWorldScript(draft);
  generateNames(draft);
  generateMonuments(draft);
  PutAppropriateFogInSea(draft);
  SetCapital(draft);
  GetData<WorldData>().lastVersion = Application::kVersion;
  InitializeHexInfos(draft);
}

}  // namespace Kolvane
