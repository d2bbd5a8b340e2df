#pragma once

#include "platform/ui/widget.h"

namespace Kolvane {

// Shows things of the world, such as a potato figure, inside a screen. Put them under `stage()`: they keep their
// world units, with y up, and are drawn here and not on the map.
class FigureView : public Widget {
 public:
  GameObject& stage();

  float unitsHigh = 2;       // how many world units its height spans
  float unitsWide = 0;       // if set, at least so many world units show across it, though less of its height may
  Vec2 origin{0.5f, 0.92f};  // where the stage's origin lies, in fractions from its top left corner

 protected:
  void Draw(DrawList& list, Vec2 size, Paint& paint) override;

 private:
  Ref<GameObject> stage_;
};

}  // namespace Kolvane
