/*
 * Keeps the enabled cameras, newest first, and derives the view between world and canvas from the
 * first that is running and main. The view is worked out afresh at each call, so it follows a
 * moving camera.
 */
#include "platform/render/camera.h"

#include "platform/render/affine.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"

namespace Kolvane {
namespace {

std::vector<Ref<Camera>> cameras;

}  // namespace

void Camera::OnEnable() {
  // Removing itself first lets a camera enabled again move to the front without a duplicate;
  // emptied references go too.
  std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
  cameras.insert(cameras.begin(), this);
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : cameras) {
    if (camera && camera->IsRunning() && camera->isMain) return camera;
  }
  return {};
}

Affine Camera::MainView() {
  const Ref<Camera> camera = Main();
  const Vec2 centre = camera ? camera->object().position().xy() : Vec2{};
  // The world keeps its size on every canvas: a taller or a wider window shows more of it.
  const float scale = Screen::kDesignHeight / 2 / (camera ? camera->orthographicSize : kDefaultSize);
  // Read from right to left: centre on the camera, scale with y turned over, then move to the
  // middle of the canvas.
  return Scaling({scale, -scale}, Screen::size() / 2) * Translation(-centre);
}

Rect Camera::MainViewBounds() { return BoundsOf(MainView().Inverse(), {0, 0, Screen::size().x, Screen::size().y}); }

Vec2 Camera::WorldToCanvas(Vec2 place) { return MainView().Apply(place); }
Vec2 Camera::CanvasToWorld(Vec2 point) { return MainView().Inverse().Apply(point); }

}  // namespace Kolvane
