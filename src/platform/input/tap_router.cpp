/*
 * Follows one finger from press to lift across frames and sends it to the widgets first, then to
 * the world. It reads the touches that BeginFrame has prepared, so it has to run after it.
 */
#include "platform/input/tap_router.h"

#include <optional>

#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "platform/render/hit_area.h"
#include "platform/ui/ui_system.h"

namespace Kolvane {
namespace {

std::optional<int> firstFinger;
Ref<HitArea> pressedArea;

Ref<HitArea> AreaUnder(const Touch& touch) { return HitArea::At(Camera::CanvasToWorld(touch.position)); }

void Press(const Touch& touch) {
  pressedArea = nullptr;  // a second finger makes it a pinch
  // Only the oldest touch can become the first finger. One that stays down after the first has
  // lifted does not take over, as it is no longer Began.
  if (Input::touches().front().id != touch.id) return;
  firstFinger = touch.id;
  if (Ui::PointerDown(touch.position)) {
    Input::MarkTouchOnWidget(touch.id);
  } else {
    pressedArea = AreaUnder(touch);
  }
}

void Lift(const Touch& touch) {
  firstFinger.reset();
  const Ref<HitArea> area = std::exchange(pressedArea, nullptr);
  if (touch.phase == TouchPhase::Canceled) return Ui::PointerCancel();
  Ui::PointerUp(touch.position);
  // A click needs the same area under the finger at press and at lift.
  if (area && area == AreaUnder(touch)) area->clicked.Emit();
}

}  // namespace

void RouteTaps() {
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) Press(touch);
    if (touch.id != firstFinger) continue;
    if (touch.phase == TouchPhase::Moved) Ui::PointerMove(touch.position);
    if (touch.lifted()) Lift(touch);
  }
  if (Input::wheel() != 0 && Ui::Wheel(Input::pointer(), Input::wheel())) Input::ConsumeWheel();
}

}  // namespace Kolvane
