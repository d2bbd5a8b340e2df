#pragma once

#include <vector>

#include "platform/ui/widget.h"

namespace Kolvane {

// Works out where widgets lie: widths first, then heights for those widths, then places. It runs only when a rectangle
// is asked for, and only if something has changed since it last did.
class LayoutPass {
 public:
  // Something has changed that a size or a place may depend on, anywhere.
  static void Invalidate();
  // Something of `object`'s own has changed that its size or place may depend on, and so those of the widgets around
  // it.
  static void Invalidate(GameObject& object);
  // Changes each time that something does which a size or a place may depend on, so that what was worked out from
  // the rectangles can be kept while it stays the same.
  static unsigned Version();
  // The same for the rectangles of the tree of widgets that `widget` lies in alone: it stays the same while nothing
  // changes in that tree, whatever changes in the others. A pin on the map is then measured again only when it
  // changes itself, not whenever a text of the screen's does.
  static unsigned VersionOf(const Widget& widget);
  // The same for the widgets at and below `root`, the object of a root widget, which it reads without a widget.
  static unsigned VersionBelow(const GameObject& root);
  // Brings the rectangles of the widget, and of all that is shown inside it, up to date.
  static void Update(Widget& widget);
  // The widgets that are shown inside it, in sibling order, without those that are screens of their own.
  static const std::vector<Widget*>& Children(Widget& widget);

 private:
  struct Heights {
    float preferred = 0;
    float least = 0;  // with its scroll views as low as they go
  };
  using Widgets = std::vector<Widget*>;

  static Widgets FlowChildren(Widget& widget);

  // These include the padding. The "outer" ones include the margin too.
  static float NaturalWidth(Widget& widget);
  static float OuterWidth(Widget& widget);
  static Heights HeightsFor(Widget& widget, float width);
  static Heights OuterHeights(Widget& widget, float slotWidth, Alignment alignment);
  static float WidthIn(Widget& widget, float slotWidth, Alignment alignment);
  static float HeightIn(Widget& widget, float width, float slotHeight, Alignment alignment);

  // Of the children alone.
  static float FlowWidth(Widget& widget);
  static Heights FlowHeights(Widget& widget, float innerWidth);
  static std::vector<float> RowSlots(const Widgets& children, float room);
  static std::vector<Heights> GridRows(const Layout& grid, const Widgets& cells, float innerWidth);

  static void Arrange(Widget& widget, const Rect& rect);
  static void ArrangeRoot(Widget& widget);
  static void ArrangeInSlot(Widget& widget, const Rect& slot, Alignment x, Alignment y);
  static void ArrangeAnchored(Widget& widget, Vec2 parentSize);
  static void ArrangeRow(const Layout& row, const Widgets& children, const Rect& inner);
  static void ArrangeColumn(const Layout& column, const Widgets& children, const Rect& inner);
  static void EndOnWholeRows(const Widgets& children, float width, std::vector<float>& slots);
  static float WholeRowsIn(Widget& scroll, float width, float slot);
  static void ArrangeGrid(const Layout& grid, const Widgets& cells, const Rect& inner);
  // The size over which its children are spread: its own, or more when it scrolls.
  static Vec2 ContentSize(Widget& widget, Vec2 size);
};

}  // namespace Kolvane
