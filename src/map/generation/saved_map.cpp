// Rebuilds the map of a continued campaign. The saved records become the new tiles' own.
#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "core/api/map_data.h"
#include "core/api/world_data.h"
#include "map/api/hex_info.h"
#include "map/api/monument_data.h"
#include "map/api/scene_components.h"
#include "map/generation/map_draft.h"
#include "platform/base/containers.h"
#include "platform/base/numbers.h"

namespace Kolvane {
namespace {

constexpr int kEarliestVolcanoDay = 15;

void LoadGameHexGenSetup(MapDraft& draft) {
  for (const Hex_Coordinate& cell : draft.grid.Cells()) GenerateFog(draft, cell);
}

void RestoreProvince(MapDraft& draft, Hex_Info& tile) {
  LocalFactionChange(tile, tile.occupation(), true);
  if (tile.capital()) ShowCapital(draft, tile, GetData<BuildingData>().capitalLevel);
  if (tile.city()) {
    const std::vector<double> variants = tile.AmountsOf(HexModifierEffects::Variant);
    tile.HideImagery();
    tile.PlaceCity(variants.empty() ? 0 : ToInt(variants.back()));
  }
  tile.SetKnownOnMap(tile.knownOnMap());
  if (tile.IsPlayers()) AddToPlayerTargets(tile);
  tile.RefreshBorders();
}

// By its province's name, or by its landmark once an event has renamed the province.
Ref<Hex_Info> FindVolcano(const MapDraft& draft) {
  if (GetData<WorldData>().day < kEarliestVolcanoDay) return {};
  for (const Ref<Hex_Info>& tile : draft.grid.allLands()) {
    if (tile->provinceName() == "Mt. Villeta") return tile;
  }
  for (const Shared<MonumentData>& monument : draft.data.MonumentList) {
    if (monument->MonumentType == Biomes::Volcano) return draft.grid.TileAt(*monument->Location);
  }
  return {};
}

void GenerateHexes(MapDraft& draft) {
  for (const Shared<Hex_Save>& record : draft.data.BasicMapData) {
    Hex_Info& tile = PlaceTile(draft, record);
    generateBiome(draft, tile, tile.Biome());
    tile.object().SetName(record->nameText);
  }
  AddAllToWorldScript(draft);
  generateBeaches(draft);
  for (const Shared<MonumentData>& monument : draft.data.MonumentList) {
    draft.generator.BuildMonument(draft.grid.TileAt(*monument->Location), monument->MonumentType,
                                  monument->MonumentPlace);
  }
  for (const Ref<Hex_Info>& tile : draft.grid.allLands()) RestoreProvince(draft, *tile);
  draft.generator.VolcanoTile = FindVolcano(draft);
  DrawRivers(draft);
}

void DisableAppropriateFog(MapDraft& draft) {
  for (const Shared<Hex_Coordinate>& cell : draft.data.ExtraUnfoggedCoordinates) {
    const Ref<GameObject> fog = draft.mapList.FogAt(*cell);
    if (fog && draft.grid.IsSea(*cell)) fog->GetComponent<FogFade_Component>()->FadeFog(false);
  }
}

}  // namespace

void RebuildSavedMap(MapDraft& draft) {
  LoadGameHexGenSetup(draft);
  GenerateHexes(draft);
  PutAppropriateFogInSea(draft);
  DisableAppropriateFog(draft);
}

}  // namespace Kolvane
