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
// screen's own texts change. One that only moves, as a pin that bobs, is moved on the screen as far as its place moved,
// from where it was last measured, so that no error gathers: that is the same to a thousandth of a pixel.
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
    // Where its object stood when it was last measured in full, and what that gave.
    Vec2 measuredAt;
    Rect measuredRect;

    bool SameAs(const Kept& now) const { return world == now.world && OnlyMovedTo(now); }
    // Laid out, turned and sized as it was, as a pin that bobs.
    bool OnlyMovedTo(const Kept& now) const {
      return layout == now.layout && view == now.view && screen == now.screen && world.xAxis == now.world.xAxis &&
             world.yAxis == now.world.yAxis && offset == now.offset && units == now.units;
    }
  };

  Kept Measured(const WorldCanvas& canvas, Widget& widget, const Affine& view) const;

  // By canvas, so that each is found quickly among those of the last frame.
  std::vector<Kept> kept_;
  std::vector<Kept> asked_;
};

}  // namespace Kolvane
