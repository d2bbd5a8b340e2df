/*
 * Turns one finger's touches, and the wheel, into presses, drags, flings and taps. Down picks the
 * touched widget and its control, and once a movement passes the threshold, StartDrag offers it to
 * that control first and then to a scroll view. Up finishes the gesture, and Cancel clears the
 * state these steps share. MeasureSpeed has to run between moves for Up to have a speed to fling
 * with.
 */
#include "platform/ui/pointer_router.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text_input.h"
#include "platform/ui/widget_tree.h"
#include "platform/ui/world_canvas.h"

namespace Kolvane {
namespace {

constexpr float kDragThreshold = 20;
constexpr float kWheelStep = 160;

// The nearest scroll view around a widget that has somewhere to go along the main direction of a movement.
ScrollView* ScrollViewFor(Widget* widget, Vec2 movement) {
  for (; widget != nullptr; widget = WidgetTree::Parent(*widget)) {
    auto* view = dynamic_cast<ScrollView*>(widget);
    if (view == nullptr) continue;
    if ((std::abs(movement.x) > std::abs(movement.y) ? view->maxScroll().x : view->maxScroll().y) > 0) return view;
  }
  return nullptr;
}

// Setting a view to where it already is zeroes its speed, so its next coasting step takes it off
// the list.
void StopCoastingAround(Widget* widget) {
  for (; widget != nullptr; widget = WidgetTree::Parent(*widget)) {
    if (auto* view = dynamic_cast<ScrollView*>(widget)) view->SetScroll(view->scroll());
  }
}

bool StandsInTheWorld(const Widget& widget) {
  const Widget* root = &widget;
  while (const Widget* parent = WidgetTree::Parent(*root)) root = parent;
  return static_cast<bool>(root->object().GetComponent<WorldCanvas>());
}

}  // namespace

bool PointerRouter::Down(Vec2 point) {
  Cancel();
  const Ref<TextInput> editing = TextInput::Focused();
  if (editing && WidgetTree::BlockerAt(point) != editing.Get()) Guard("Ending an edit", [&] { editing->EndEdit(); });

  // Looked up afresh, as ending the edit may have changed what lies under the point.
  touched_ = WidgetTree::BlockerAt(point);
  start_ = last_ = point;
  StopCoastingAround(touched_.Get());
  Control* control = WidgetTree::ControlOf(touched_.Get());
  // selected_ outlasts the press: Cancel leaves it, and the next Down replaces it, with null if no
  // usable control is there.
  selected_ = control_ = control != nullptr && control->interactable() ? Ref(control) : nullptr;
  if (control_) {
    control_->pressed_ = true;
    control_->OnPress(point);
  }
  return static_cast<bool>(touched_);
}

void PointerRouter::Move(Vec2 point) {
  if (!touched_) return;
  if (!scrolling_ && !draggingControl_ && Distance(point, start_) > kDragThreshold) StartDrag(point - start_);
  if (scrolling_) {
    scrolling_->SetScroll(scrolling_->scroll() - (point - last_));
    movedThisFrame_ += point - last_;
  } else if (draggingControl_ && control_ && control_->interactable()) {
    Guard("A drag", [&] { control_->OnDrag(point); });
  }
  last_ = point;
}

void PointerRouter::StartDrag(Vec2 movement) {
  draggingControl_ = control_ && control_->KeepsDrag(movement);
  if (draggingControl_) return;
  scrolling_ = ScrollViewFor(touched_.Get(), movement);
  if (!scrolling_) return;
  ReleaseControl();
  // The way to the threshold counts too: a finger that went 25 before the drag began scrolls by
  // 25, not by its last step alone.
  last_ = start_;
}

void PointerRouter::Up(Vec2 point) {
  Move(point);
  // This comes before Cancel, which zeroes the speed. The sign turns because scroll grows as the
  // finger moves up or left.
  if (scrolling_) scrolling_->Fling(-speed_);
  const Ref<Control> control = draggingControl_ ? nullptr : control_;
  Cancel();
  if (!control || !control->interactable() || WidgetTree::ControlOf(WidgetTree::BlockerAt(point)) != control.Get())
    return;
  Guard("A tap", [&] { control->OnTap(); });
}

void PointerRouter::Cancel() {
  ReleaseControl();
  touched_ = nullptr;
  scrolling_ = nullptr;
  draggingControl_ = false;
  movedThisFrame_ = speed_ = {};
}

void PointerRouter::ReleaseControl() {
  if (control_) control_->pressed_ = false;
  control_ = nullptr;
}

// A widget that stands in the world, such as a label on the map, lets the wheel through to the map, as it would a
// pinch.
bool PointerRouter::Wheel(Vec2 point, float notches) {
  Widget* blocker = WidgetTree::BlockerAt(point);
  // A view that can only go sideways gets the wheel when none around the point can go up or down.
  for (const Vec2 direction : {Vec2{0, 1}, Vec2{1, 0}}) {
    if (ScrollView* view = ScrollViewFor(blocker, direction)) {
      view->SetScroll(view->scroll() - direction * (notches * kWheelStep));
      return true;
    }
  }
  return blocker != nullptr && !StandsInTheWorld(*blocker);
}

void PointerRouter::MeasureSpeed(float seconds) {
  if (!scrolling_ || seconds <= 0) return;
  // Half old, half new: 10 units in 0.02 seconds is 500, so a speed of 0 becomes 250, and a finger
  // held still halves it at each call.
  speed_ = Lerp(speed_, movedThisFrame_ / seconds, 0.5f);
  movedThisFrame_ = {};
}

}  // namespace Kolvane
