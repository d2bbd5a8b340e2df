#pragma once

#include "platform/ui/widget.h"

namespace Kolvane {

// Glides the widget on its object towards an offset, over and over, in game time.
class MoveDirectionUIComponent : public Component {
 public:
  float Speed = 1;
  Vec2 LerpPosition{0, 0};
  float ResetEstimation = 5;          // this near the target it jumps back
  bool DoLinearApproximation = true;  // at a constant speed, rather than easing in
  Vec2 OriginalPosition{0, 0};
  float OriginalDistance = 0;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<Widget> widget_;
};

}  // namespace Kolvane
