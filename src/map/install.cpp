#include "map/install.h"

#include "core/api/mode_information.h"
#include "core/api/service_container.h"
#include "map/ambience.h"
#include "map/api/hex_gen.h"
#include "map/api/touch_camera.h"
#include "map/capital_harvest.h"
#include "map/flag_animation.h"
#include "map/generation/map_draft.h"
#include "map/landscape.h"
#include "map/map_list.h"
#include "map/map_views.h"
#include "map/tap_router.h"
#include "map/ui/radial_menu.h"
#include "map/ui/view_buttons.h"
#include "platform/render/camera.h"
#include "theme/palette.h"

namespace Kolvane {
namespace {

class MapListContainer final : public SystemContainer<IMapList, MapList> {};
class MapViewTypeSystemContainer final : public SystemContainer<IMapViewTypeSystem, MapVisualFunctionality> {};
class MapGraphicHidingSystemContainer final : public SystemContainer<IMapGraphicSystem, HideSystem> {};
class GroupSpriteAnimationSystemContainer final
    : public SystemContainer<IGroupSpriteAnimation, GroupSpriteAnimationSystem> {};
class CapitalTapSystemContainer final : public SystemContainer<ICapitalTap, CapitalTapSystemFunctionality> {};
class MapGeneratorContainer final : public SystemContainer<IHexGeneration, Hex_Gen> {};

class TapSystemContainer final : public SystemContainer<ITapSystem> {
 public:
  Ref<RadialInfoComponent> RadialHexInfo;

 private:
  Shared<ITapSystem> CreateNewSystem() override { return MakeShared<TapFunctionality>(RadialHexInfo); }
};

void AddCamera(GameObject& scene) {
  GameObject& object = scene.AddChild("Main Camera");
  auto& camera = object.AddComponent<Camera>();
  camera.orthographicSize = 8;
  camera.background = Palette::kSea;

  const MapTunables map;
  auto& touch = object.AddComponent<TouchCamera>();
  touch.speed = 2;
  touch.zoomSpeed = 0.015f;
  touch.zoomMin = 5;
  touch.zoomMax = 22;
  touch.scrollXMax = HexGrid::kColumnStep * static_cast<float>(map.mapWidth - 1);
  touch.scrollYMin = -HexGrid::kRowStep * (static_cast<float>(map.mapHeight) - 0.5f);
}

}  // namespace

void InstallMap(GameObject& scene) {
  AddCamera(scene);
  AddSystem<MapListContainer>(scene);
  AddSystem<MapViewTypeSystemContainer>(scene);
  AddSystem<MapGraphicHidingSystemContainer>(scene);
  AddSystem<GroupSpriteAnimationSystemContainer>(scene);
  AddSystem<TapSystemContainer>(scene).RadialHexInfo = RadialInfoComponent::Build(scene);
  AddSystem<CapitalTapSystemContainer>(scene);
  AddSystem<MapGeneratorContainer>(scene);
  AddObjectWith<MiscellaneousMapGraphicChecksContainer>(scene);
  AddLandscapeUnderMenus(scene);
  AddViewButtons();
}

}  // namespace Kolvane
