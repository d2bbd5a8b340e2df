#pragma once

#include <unordered_map>
#include <vector>

#include "platform/base/geometry.h"

namespace Kolvane {

class Widget;
class WorldCanvas;

// Where the widgets of canvases in the world lie on the screen, and how far each goes there for a unit of its own
// place. Each is kept from one call to the next while all that it comes from stays the same: the layout, the camera,
// where its object stands, its widget's offset and its canvas's units. A map that stands still is then measured once,
// however many labels and pins it shows.
class KeptScreenRects {
 public:
  struct Measure {
    Rect rect;
    float perUnit = 0;
  };

  // Of `widget`, the widget on `canvas`'s object, as Widget::screenRect gives it.
  const Measure& Of(const WorldCanvas& canvas, Widget& widget);
  // Forgets the canvases other than those, once it holds many more, so that none outlives its canvas for long.
  void KeepOnly(const std::vector<WorldCanvas*>& canvases);

 private:
  struct Kept {
    unsigned layout = 0;
    Affine view;
    Affine world;
    Vec2 offset;
    float units = 0;
    Measure measure;

    bool SameAs(const Kept& now) const {
      return layout == now.layout && view == now.view && world == now.world && offset == now.offset &&
             units == now.units;
    }
  };

  std::unordered_map<const WorldCanvas*, Kept> kept_;
};

}  // namespace Kolvane
