#include "map/api/province_props.h"

#include "map/api/hex_info.h"
#include "map/api/map_views.h"
#include "platform/render/renderer.h"
#include "theme/potato_figure.h"

namespace Kolvane {
namespace {

constexpr float kWorkerScale = 0.55f;

// Also answers while the scene starts, before the map's views have.
bool IsInSight(const Hex_Info& province) {
  return FindSystem<IMapGraphicSystem>() ? province.IsShown() : province.KnownOnMap();
}

}  // namespace

GameObject& PlaceOn(Hex_Info& province, const Template& thing) {
  GameObject& placed = Instantiate(thing, province.object());
  if (!IsInSight(province)) {
    for (const Ref<Renderer>& renderer : placed.GetComponentsInChildren<Renderer>()) renderer->SetEnabled(false);
  }
  return placed;
}

void PlayEffectOn(Hex_Info& province, const Template& effect) {
  if (IsInSight(province)) Instantiate(effect, province.object());
}

void AddWorker(GameObject& parent, std::string_view character, Vec2 place) {
  const PotatoFigure worker = AddPotato(parent, character);
  worker.object.SetLocalPosition({place.x, place.y});
  worker.object.SetLocalScale(kWorkerScale);
  // A transition, since a figure that has been hidden starts again from its first state.
  worker.animator.When([] { return true; }, EnumName(PotatoMotion::Work), EnumName(PotatoMotion::Idle));
}

}  // namespace Kolvane
