/*
 * Starts the map: the sea is laid first, then a MapDraft is filled either from the saved campaign
 * or by generating new land. The constructor loads the picture and monument tables beforehand,
 * because the building of the map draws on them through the shared instance. Later calls use the
 * same tables to redecorate a province or to put a landmark on it.
 */
#include "map/api/hex_gen.h"

#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "core/api/map_data.h"
#include "core/api/mode_information.h"
#include "map/api/hex_info.h"
#include "map/api/map_views.h"
#include "map/api/monument_component.h"
#include "map/api/monument_data.h"
#include "map/api/tapping.h"
#include "map/generation/map_draft.h"
#include "map/tile_templates.h"
#include "military/api/player_targets.h"
#include "notifications/api/notification_system.h"
#include "platform/base/containers.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"

namespace Kolvane {
namespace {

// An empty list gives an empty template, which leaves the province without that layer of
// decoration.
Template AnyOf(const std::vector<Template>& imagery) {
  return imagery.empty() ? nullptr : imagery[Random::Cosmetic().Range(0, Count(imagery))];
}

template <class... Interfaces>
std::vector<ServiceType> TypesOf() {
  return {ServiceType::Of<Interfaces>()...};
}

// Set before the service counts as started, since the tiles need the tables while the map is built.
Ref<Hex_Gen> instance;

}  // namespace

Hex_Gen::Hex_Gen()
    : singleHex(TileTemplate),
      fogHex(FogTemplate),
      ReefObject(ReefTemplate),
      biomePrefabs(BiomeImagery()),
      MonumentTransforms(LoadMonuments()) {
  serviceDependencies_ =
      TypesOf<IGameSaver, IDayPassSystem, IMapList, ITapSystem, IGroupSpriteAnimation, IPlayerTargets,
              INotificationSystem, IManageGameModeSetUp, IMapViewTypeSystem, IMapGraphicSystem>();
}

Hex_Gen& Hex_Gen::Instance() { return *instance; }

void Hex_Gen::InitializeService() {
  instance = this;
  MapDraft draft(*this, MapTunables{});
  BuildSea(host().object(), draft.grid.mapWidth(), draft.grid.mapHeight());
  if (IsContinuedCampaign()) {
    RebuildSavedMap(draft);
  } else {
    // Only a new campaign takes these two from its options, and they must be in the draft before
    // generation starts; a rebuilt map keeps the default tunables.
    draft.tunables.numCities = CampaignOptions().cityGenerationCount;
    draft.tunables.monumentProbability = CampaignOptions().monumentProbability;
    GenerateNewMap(draft);
  }
}

Ref<Hex_Info> Hex_Gen::CapitalHexInfo() const { return GetSystem<IMapList>().CapitalObject(); }

const char* Hex_Gen::CityPicture(Factions people) {
  static constexpr std::array kOwnCities{redCity, whiteCity, yellowCity, purpleCity, greenCity};
  if (people == Factions::Blighted) return blightedCity;
  // Below Fingerling the enum value is itself the index, so kOwnCities must keep the order of
  // Factions: value 2 gives yellowCity.
  return people < Factions::Fingerling ? kOwnCities.at(ToInt(people)) : fingerlingCity;
}

void Hex_Gen::Decorate(Hex_Info& province) const {
  const BiomeToPrefab& imagery = biomePrefabs.at(province.Biome());
  province.SetBackImagery(AnyOf(imagery.backPrefabs));
  province.SetCoverImagery(AnyOf(imagery.coverPrefabs));
}

// The province's monument flag has to be set before this call if Top is to be hidden. Without it
// only the decoration goes, and the slot below Top stays active.
GameObject& Hex_Gen::BuildMonument(Hex_Info& province, Biomes type, int index) const {
  GameObject& monument = Instantiate(MonumentTransforms.at(type).MonumentTransformList.at(index), province.object());
  // The volcano and the portal leave a province its building slot, and whatever stands in it.
  if (province.monument()) province.topRenderer->object().SetActive(false);
  province.DestroyImagery();
  return monument;
}

GameObject& Hex_Gen::PlaceMonument(Hex_Info& province, Biomes type, int index) const {
  GameObject& monument = BuildMonument(province, type, index);
  // The name comes from the object just built, so each landmark template needs a
  // Monument_Component.
  const std::string& name = monument.GetComponent<Monument_Component>()->MonumentName;
  GetData<MapData>().MonumentList.push_back(MakeShared<MonumentData>(type, index, province, name));
  return monument;
}

void Hex_Gen::reloadScene() { Scenes::Load(Scenes::Active().name); }

}  // namespace Kolvane
