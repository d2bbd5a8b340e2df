#pragma once

#include "platform/ui/control.h"
#include "platform/ui/scroll_view.h"

namespace Kolvane {

// Follows one finger. It presses the control under it; once it moves, that control or a scroll view around it takes
// the drag; and lifted on the control without a drag, it is a tap.
class PointerRouter {
 public:
  bool Down(Vec2 point);
  void Move(Vec2 point);
  void Up(Vec2 point);
  void Cancel();
  bool Wheel(Vec2 point, float notches);
  // Once a frame: keeps the finger's speed for a fling.
  void MeasureSpeed(float seconds);

  Ref<Control> selected() const { return selected_; }

 private:
  void StartDrag(Vec2 movement);
  void ReleaseControl();

  Ref<Widget> touched_;
  Ref<Control> control_;
  Ref<Control> selected_;
  Ref<ScrollView> scrolling_;
  bool draggingControl_ = false;
  Vec2 start_;
  Vec2 last_;
  Vec2 movedThisFrame_;
  Vec2 speed_;
};

}  // namespace Kolvane
