/*
 * Builds the two signs of blight on the map: a brief cloud and a lasting stain on the ground. The
 * stain isn't stored anywhere; it is found again among the province's children by its name.
 */
#include "special_events/ui/blight_pictures.h"

#include "map/api/hex_info.h"
#include "map/api/map_layers.h"
#include "map/api/province_props.h"
#include "map/api/scene_components.h"
#include "platform/animation/animator.h"
#include "platform/animation/curves.h"
#include "platform/base/numbers.h"
#include "platform/render/sprite_renderer.h"

namespace Kolvane {
namespace {

constexpr int kMarkerSeconds = 3;
constexpr const char* kStainName = "Blight";

void StainTemplate(GameObject& stain) {
  stain.SetName(kStainName);
  stain.AddComponent<SpriteRenderer>("map/blight", MapOrder::kGroundOverlay, SortingLayer::Background);
}

}  // namespace

// It stays within its tile and below the fog, so that it gives away nothing of unknown land.
void BlightMarkerTemplate(GameObject& marker) {
  marker.SetName("Blight Marker");
  marker.AddComponent<HiddenUnderMenus>();
  SpriteRenderer& cloud = AddSprite(marker, "Cloud", "effects/blight_cloud", 1);
  cloud.object().SetLocalScale(0);
  // The cloud swells to a scale of 0.65 by t = 0.25, stays opaque until t = 2/3 and then fades: at
  // t = 0.9 its alpha is 0.3.
  const auto billow = [&cloud](float t) {
    cloud.object().SetLocalScale(0.65f * EaseOutBack(Clamp01(4 * t)));
    cloud.tint.a = Clamp01(3 * (1 - t));
  };
  Animator& animator = marker.AddComponent<Animator>();
  animator.unscaledTime = true;
  animator.AddState({.name = "Billow", .seconds = kMarkerSeconds, .pose = billow});
  Destroy_Component& ending = marker.AddComponent<Destroy_Component>();
  // Equal to the length of the animation, so the marker goes when the cloud has faded out.
  ending.secondsDelay = kMarkerSeconds;
  ending.JustDisable = true;
}

void ShowBlightOnGround(Hex_Info& province, bool infected) {
  // An infected province that already has its stain is left alone, so stains don't pile up.
  const Ref<GameObject> stain = province.object().FindChild(kStainName);
  if (!infected) {
    Destroy(stain);
  } else if (!stain) {
    PlaceOn(province, StainTemplate);
  }
}

}  // namespace Kolvane
