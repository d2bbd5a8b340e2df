#pragma once

namespace Kolvane {

// Is told the selected panel of a swipe selector whenever a touch or a step ends.
class ISwipeReactable {
 public:
  virtual ~ISwipeReactable() = default;
  virtual void SwipeResult(int index) = 0;
};

}  // namespace Kolvane
