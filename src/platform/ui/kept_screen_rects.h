#pragma once

#include <vector>

#include "platform/base/geometry.h"

namespace Kolvane {

class Widget;
class WorldCanvas;

// Where the widgets of canvases in the world lie on the screen, and how far each goes there for a unit of its own
// place. Each is kept from one call to the next while all that it comes from stays the same: the layout of its own
// tree of widgets, the camera, the window's size, where its object stands, its widget's offset and its canvas's units.
// A map that stands still is then measured once, however many labels and pins it shows, and however often the
// screen's own texts change; one that moves is only placed again, without working its layout out again.
class KeptScreenRects {
 public:
  struct Measure {
    Rect rect;
    float perUnit = 0;
  };

  // Of `widget`, the widget on `canvas`'s object, as Widget::screenRect gives it; `view` is the camera's.
  Measure Of(const WorldCanvas& canvas, Widget& widget, const Affine& view);
  // Keeps what was asked since the last call for the next ones, once each frame, and forgets the rest, so that none
  // outlives its canvas.
  void ForgetTheRest();
  // The same as `Of`, between two calls of `ForgetTheRest`: what is kept of this one is replaced, and nothing else
  // is forgotten.
  Measure Again(const WorldCanvas& canvas, Widget& widget, const Affine& view);

 private:
  struct Kept {
    unsigned layout = 0;
    Affine view;
    Vec2 screen;
    Affine world;
    Vec2 offset;
    float units = 0;
    Measure measure;
    const WorldCanvas* canvas = nullptr;

    bool SameAs(const Kept& now) const {
      return layout == now.layout && view == now.view && screen == now.screen && world == now.world &&
             offset == now.offset && units == now.units;
    }
  };

  Kept Measured(const WorldCanvas& canvas, Widget& widget, const Affine& view) const;

  // By canvas, so that each is found quickly among those of the last frame.
  std::vector<Kept> kept_;
  std::vector<Kept> asked_;
};

}  // namespace Kolvane
