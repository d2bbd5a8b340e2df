// The steps that new and saved maps share.
#include "map/generation/map_draft.h"

#include "construction/api/construction_data.h"
#include "core/api/data_handler.h"
#include "core/api/map_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_views.h"
#include "map/api/scene_components.h"
#include "map/api/tapping.h"
#include "map/api/touch_camera.h"
#include "map/flag_animation.h"
#include "military/api/player_targets.h"
#include "platform/render/hit_area.h"
#include "platform/render/sprite_renderer.h"

namespace Kolvane {
namespace {

constexpr float kFogDepth = -5;

void OnHexClick(GameObject& tile) {
  // While the map is held, a click on a tile does nothing.
  if (!GetSystem<IMapGraphicSystem>().MapHeld()) GetSystem<ITapSystem>().TapTarget(tile);
}

}  // namespace

// The tunables are copied, but the map list and the map data are the live ones, so each step
// changes the game's state directly.
MapDraft::MapDraft(Hex_Gen& generator, const MapTunables& tunables)
    : generator(generator),
      tunables(tunables),
      mapList(GetSystem<IMapList>()),
      data(GetData<MapData>()),
      grid(tunables.mapWidth, tunables.mapHeight),
      landHolder(generator.host().object().AddChild("Land")),
      fogHolder(generator.host().object().AddChild("Fog")) {}

// The place is worked out first, because the record is moved into the province and is empty
// afterwards. The click handler keeps a reference to the tile object, which therefore has to
// outlive the connection.
Hex_Info& PlaceTile(MapDraft& draft, Shared<Hex_Save> record) {
  const Vec2 place = HexGrid::Centre(Hex_Coordinate(record->n, record->c));
  GameObject& tile = Instantiate(draft.generator.singleHex, draft.landHolder, Vec3(place));
  Hex_Info& province = *tile.GetComponent<Hex_Info>();
  province.HexProperties = std::move(record);
  tile.GetComponent<HitArea>()->clicked.Connect([&tile] { OnHexClick(tile); });
  draft.grid.AddTile(province);
  return province;
}

void GenerateFog(MapDraft& draft, const ICoordinate& cell) {
  GameObject& fog = Instantiate(draft.generator.fogHex, draft.fogHolder, Vec3(HexGrid::Centre(cell), kFogDepth));
  // SetCoordinates takes the column first, whereas Hex_Coordinate takes the row first.
  fog.GetComponent<CoordinatesComponent>()->SetCoordinates(cell.returnC(), cell.returnN());
  draft.mapList.AddFog(fog, cell);
}

void generateBiome(MapDraft& draft, Hex_Info& tile, Biomes biome) {
  tile.ChangeGround(biome);
  draft.generator.Decorate(tile);
  tile.isGen = true;
}

// Needs all tiles in place, since a coast is land with at most five land neighbours. Tiles at the
// edge of the grid count as coast too, because everything beyond it is sea.
void generateBeaches(MapDraft& draft) {
  for (const Ref<Hex_Info>& tile : draft.grid.allLands()) {
    if (draft.grid.IsCoastal(*tile)) Instantiate(draft.generator.ReefObject, tile->object());
  }
}

// Files each tile under its owner of the moment, so owners have to be set before this runs. It
// appends without looking for duplicates, so a second call would list every tile twice.
void AddAllToWorldScript(MapDraft& draft) {
  for (const Ref<Hex_Info>& tile : draft.grid.allLands()) {
    draft.mapList.AddToObjHexList(*tile);
    draft.mapList.FactionLandDictionary().at(tile->occupation()).push_back(tile);
    draft.mapList.HexList().push_back(tile->HexProperties);
    GetSystem<IGroupSpriteAnimation>().flagComponents().push_back(tile->flagObject);
  }
}

void PutAppropriateFogInSea(MapDraft& draft) {
  for (const Hex_Coordinate& cell : draft.grid.Cells()) {
    // Relies on GenerateFog having registered fog for this cell, sea included.
    if (draft.grid.IsSea(cell)) draft.mapList.FogSea().push_back(draft.mapList.FogAt(cell));
  }
}

// The borders take the given faction, but the flag follows the tile's own occupation. Without
// RefreshWithChangeValue the two agree only if the tile already belongs to that faction.
void LocalFactionChange(Hex_Info& tile, Factions faction, bool RefreshWithChangeValue) {
  if (RefreshWithChangeValue) tile.changeValue(ToInt(faction), 0);
  tile.TintBorders(faction);
  tile.AttemptChangeFlag(tile.occupation());
}

// The level picks the picture, and a newly founded capital passes 0. Works only in the game scene,
// as TouchCamera::Main throws elsewhere.
void ShowCapital(MapDraft& draft, Hex_Info& tile, int level) {
  draft.mapList.SetCapitalObject(tile);
  tile.topRenderer->SetPicture(GetProcessor<IStoreConstructionPrefabs>().capitals().at(level));
  tile.topRenderer->SetEnabled(true);
  tile.HideImagery();
  TouchCamera::Main().JumpTo(HexGrid::Centre(tile));
}

void AddToPlayerTargets(const Hex_Info& tile) { GetSystem<IPlayerTargets>().AddTargetChoice(tile); }

}  // namespace Kolvane
