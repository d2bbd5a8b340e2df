#pragma once

#include "platform/ui/widget.h"

namespace Kolvane {

// A window on children that may need more room than it has. The player drags it, flings it or turns the wheel.
// It lays them out by its own flow, and is as large as they are unless the space around it is short.
class ScrollView : public Widget {
 public:
  ScrollView();

  // How far the content has been moved left and up.
  Vec2 scroll();
  void SetScroll(Vec2 scroll);
  Vec2 maxScroll();

  // From 0 to 1 on each axis: x 0 is the left end, and y 1 is the TOP.
  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  void ScrollToTop() { SetNormalizedPosition({0, 1}); }
  // Moves no further than it must for a widget inside it to show.
  void ScrollIntoView(Widget& widget);
  // The same in every view that holds the widget, from the innermost out.
  static void BringIntoView(Widget& widget);

  // Lets it coast, in units a second, until friction or an end stops it.
  void Fling(Vec2 velocity);
  // Moves on all that coast.
  static void CoastAll(float seconds);

  bool horizontal = false;
  bool vertical = true;
  float leastHeight = 260;  // it gives way to its neighbours down to this
  bool wholeRows = false;   // when it gives way, it ends where a row ends, not through one

 protected:
  Vec2 childOffset() const override;
  void DrawOverChildren(DrawList& list, Vec2 size, const Paint& paint) override;

 private:
  friend class LayoutPass;

  // Returns whether it still moves.
  bool Coast(float seconds);

  Vec2 scroll_{0, 0};
  Vec2 overflow_{0, 0};  // by how much the content is larger than the view
  Vec2 velocity_{0, 0};
};

}  // namespace Kolvane
