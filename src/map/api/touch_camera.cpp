/*
 * Moves and zooms the map camera. Each frame a pan under way comes first, and until it arrives,
 * touches are ignored; after that one finger drags the map and a pinch zooms. A slide runs beside
 * this as a routine and ends as soon as something else moves the camera. Pans, slides and drags
 * set the position through the same jump, but only a drag is then held to the scroll bounds.
 */
#include "map/api/touch_camera.h"

#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/map_views.h"
#include "platform/animation/curves.h"
#include "platform/base/numbers.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace Kolvane {
namespace {

constexpr float kArrivalDistance = 0.3f;
constexpr float kPanSeconds = 1.5f;
constexpr float kSlideSeconds = 0.2f;

Ref<TouchCamera> mainCamera;

bool MapIsCovered() {
  // Without a graphics system the map counts as covered, so drags and pinches do nothing.
  const auto* graphics = FindSystem<IMapGraphicSystem>();
  return !graphics || graphics->MapHeld();
}

}  // namespace

TouchCamera& TouchCamera::Main() { return *mainCamera; }

void TouchCamera::OnCreate() { mainCamera = this; }

void TouchCamera::GlideTo(GameObject& target) {
  panTarget = target;
  pan = true;
}

void TouchCamera::PanToLocation(GameObject& target) { StartRoutine(panEnumerator(target)); }

void TouchCamera::PanToCapital() { PanToLocation(CapitalProvince().object()); }

Routine TouchCamera::panEnumerator(Ref<GameObject> target) {
  GlideTo(*target);
  // Ends the pan after this time even if the camera has not come close enough to its target.
  co_await Seconds(kPanSeconds);
  pan = false;
}

void TouchCamera::JumpTo(Vec2 place) { object().SetPosition(Vec3(place, object().position().z)); }

void TouchCamera::BringIntoView(Vec2 place, const Rect& area, bool slide) {
  sliding_.Stop();
  const Vec2 point = Camera::WorldToCanvas(place);
  if (area.Contains(point)) return;
  // With an area from 100 to 500 across, a point at 620 gets 500, so the camera moves just far
  // enough to bring the place to the area's edge.
  const Vec2 nearest{Clamp(point.x, area.x, area.xMax()), Clamp(point.y, area.y, area.yMax())};
  const Vec2 way = place - Camera::CanvasToWorld(nearest);
  if (slide) {
    sliding_ = StartRoutine(Slide(way));
  } else {
    JumpTo(object().position().xy() + way);
  }
}

// It gives way to anything else that moves the camera.
Routine TouchCamera::Slide(Vec2 way) {
  const Vec2 start = object().position().xy();
  for (float progress = 0; progress < 1;) {
    const Vec2 left = object().position().xy();
    co_await NextFrame();
    // A position other than the one left before the wait means that a drag, pan or jump took over.
    if (object().position().xy() != left) co_return;
    progress = std::min(1.f, progress + Time::RealDelta() / kSlideSeconds);
    JumpTo(start + way * EaseOut(progress));
  }
}

void TouchCamera::CheckTransformWithinBounds(GameObject& transform) const {
  const Vec3 place = transform.position();
  transform.SetPosition({Clamp(place.x, scrollXMin, scrollXMax), Clamp(place.y, scrollYMin, scrollYMax), place.z});
}

void TouchCamera::OnFrame() {
  if (pan && StepPan()) return;
  pan = false;

  const std::vector<Touch>& touches = Input::touches();
  // Forgotten here so that when a pinch ends with one finger still down, the map does not leap to
  // that finger.
  if (touches.size() != 1) oldTouchPosition.reset();
  if (touches.empty()) {
    count = true;
    distanceCounter = 0;
  }
  if (MapIsCovered()) return;
  if (touches.size() == 1 && touches[0].phase == TouchPhase::Moved && !touches[0].onWidget) Drag(touches[0]);
  if (Input::pinch() != 0) Zoom(Input::pinch());
}

bool TouchCamera::StepPan() {
  if (!panTarget) return false;
  const Vec2 target = panTarget->position().xy();
  // Covers a share of the remaining way: at 0.1, a distance of 10 becomes 9, then 8.1. It slows
  // towards the target, so a small distance counts as arrival.
  JumpTo(Lerp(object().position().xy(), target, speed * Time::Delta()));
  return Distance(object().position().xy(), target) > kArrivalDistance;
}

void TouchCamera::Drag(const Touch& touch) {
  const std::optional<Vec2> previous = std::exchange(oldTouchPosition, touch.position);
  if (!previous) return;
  if (std::exchange(count, false)) savedTouchPosition = touch.position;
  // The camera moves against the finger, which keeps the same spot of the map under it.
  JumpTo(object().position().xy() + Camera::CanvasToWorld(*previous) - Camera::CanvasToWorld(touch.position));
  CheckTransformWithinBounds(object());
  // The straight distance from where the drag began, not the length of its path.
  distanceCounter = Distance(touch.position, savedTouchPosition);
}

void TouchCamera::Zoom(float pinch) {
  for (const Ref<Camera>& camera : {object().GetComponent<Camera>(), BattleCamera}) {
    if (camera) camera->orthographicSize = Clamp(camera->orthographicSize + pinch * zoomSpeed, zoomMin, zoomMax);
  }
}

}  // namespace Kolvane
