#include "map/api/scene_components.h"

#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/map_data.h"
#include "map/api/map_list.h"
#include "platform/animation/animator.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"
#include "platform/ui/world_canvas.h"

namespace Kolvane {

void CoordinatesComponent::SetCoordinates(int cValue, int nValue) {
  c = cValue;
  n = nValue;
}

void FogFade_Component::FadeFog(bool CheckForUnFog) {
  if (object().activeInHierarchy() && !fading_.IsRunning()) fading_ = StartRoutine(Fade());
  const CoordinatesComponent& cell = *object().GetComponent<CoordinatesComponent>();
  if (CheckForUnFog && !GetSystem<IMapList>().ReturnCoordObject(cell)) {
    GetData<MapData>().ExtraUnfoggedCoordinates.push_back(Extension_Methods::ReturnHexCoordinateForm(cell));
  }
}

Routine FogFade_Component::Fade() {
  const Ref<SpriteRenderer> cloud = object().GetComponent<SpriteRenderer>();
  while (cloud->tint.a > 0.05f) {
    cloud->tint.a -= 0.015f;
    co_await EndOfFrame();
  }
  cloud->tint.a = 1;  // in case the cell is covered again
  object().SetActive(false);
}

int IsometricObject::OrderAt(float y, int offset) { return offset - ToInt(y * 100); }

void IsometricObject::Sort() {
  const float y = (Target ? *Target : object()).position().y;
  object().GetComponent<Sorted>()->sortingOrder = OrderAt(y, TargetOffset);
}

void IsometricObject::OnStart() {
  Sort();
  if (GamePlayStatic) SetEnabled(false);
}

void LayerProperties::OnCreate() {
  Sorted& sorted = *object().GetComponent<Sorted>();
  sorted.sortingLayer = SortingLayerName;
  sorted.sortingOrder = SortingOrder;
}

void Sprite_Animator_Script::OnEnable() {
  if (object().GetComponent<SpriteRenderer>() || object().GetComponent<Image>()) {
    running_ = StartRoutine(Animate());
  } else {
    Log::Warning("{0} has no image or sprite renderer and will not animate.", object().name());
  }
}

Routine Sprite_Animator_Script::Animate() {
  const Ref<SpriteRenderer> sprite = object().GetComponent<SpriteRenderer>();
  const Ref<Image> image = object().GetComponent<Image>();
  for (int frame = 0; !AnimSpriteSet.empty(); ++frame) {
    frame %= Count(AnimSpriteSet);
    sprite ? sprite->SetPicture(AnimSpriteSet[frame]) : image->SetPicture(AnimSpriteSet[frame]);
    const Wait wait = UnscaledTime ? RealSeconds(SecsPerFrame) : Seconds(SecsPerFrame);
    co_await wait;
  }
}

void SpriteSwitcher::SwitchToImage(int imageInt) {
  if (imageInt >= 0 && imageInt < Count(ImageSwitches)) {
    Renderer->SetPicture(ImageSwitches[imageInt]);
  } else {
    Log::Warning(
        "This image switcher on {0} cannot switch to {1} for the sprite renderer on {2} because it is out of bounds.",
        object().name(), imageInt, Renderer->object().name());
  }
}

void Destroy_Component::destroyThis() {
  GameObject& target = OptionalDestroyObject ? *OptionalDestroyObject : object();
  JustDisable ? target.SetActive(false) : target.Destroy();
}

void Destroy_Component::ReEnable() {
  if (JustDisable) SetActive(OptionalDestroyObject, true);
}

void Destroy_Component::OnEnable() {
  if (secondsDelay > 0) StartRoutine(RemoveLater());
}

void Destroy_Component::OnDisable() {
  if (destroyOnDisable) destroyThis();
}

Routine Destroy_Component::RemoveLater() {
  co_await RealSeconds(static_cast<float>(secondsDelay));
  destroyThis();
}

void EnableCollider2DInTime::OnStart() { StartRoutine(EnableLater()); }

Routine EnableCollider2DInTime::EnableLater() {
  co_await Kolvane::Seconds(Seconds);
  TargetComponent->SetEnabled(true);
}

void DisableAnimator::disableAnimator() {
  if (!OptionalAnimator) OptionalAnimator = object().GetComponent<Animator>();
  OptionalAnimator->SetEnabled(false);
}

void Mover::OnFixedStep() {
  object().SetPosition(object().position() + MovingDirection * (speed * Time::kFixedStep));
  if (object().position().y > 3) MovingDirection = {0, -1, 0};
  if (object().position().y < 0.5f) MovingDirection = {0, 1, 0};
}

void KeepScreenSize::OnLateFrame() {
  const Ref<Camera> camera = Camera::Main();
  if (camera) object().SetLocalScale(camera->orthographicSize / naturalZoom);
}

Vec3 InsideTheWindow(GameObject& label, Vec3 place) {
  constexpr float kGap = 12;
  const Ref<Widget> widget = label.GetComponent<Widget>();
  const Ref<WorldCanvas> canvas = label.GetComponent<WorldCanvas>();
  if (!widget || !canvas) return place;
  const float perUnit = Length(canvas->ToScreen().xAxis) * canvas->unitsPerWorldUnit;
  if (perUnit <= 0) return place;
  const Rect own = widget->screenRect().Moved({(place.x - label.localPosition().x) * perUnit, 0});
  const float width = Screen::size().x;
  if (own.width + 2 * kGap > width) return place;
  const float push = own.x < kGap ? kGap - own.x : own.xMax() > width - kGap ? width - kGap - own.xMax() : 0;
  return place + Vec3{push / perUnit, 0};
}

void KeepInsideTheWindow::OnLateFrame() {
  const Vec3 place = InsideTheWindow(object(), home_);
  if (place != object().localPosition()) object().SetLocalPosition(place);
}

}  // namespace Kolvane
