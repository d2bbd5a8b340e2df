#pragma once

#include <vector>

#include "platform/ui/widget.h"

namespace Kolvane {

class Control;
struct DrawCommand;

// Walks the widgets of the screens and of the world: to draw them, and to find what lies under a point.
class WidgetTree {
 public:
  // The widget that lays this one out; none for a root.
  static Widget* Parent(const Widget& widget);
  // The root widgets that are shown, bottom first: those in the world, then the screens.
  static std::vector<Widget*> Roots();

  // From a widget's own coordinates to those of the screen's canvas.
  static Affine ToScreen(Widget& widget);
  // The same where the layout last put it, without working the layout out again.
  static Affine ToScreenAsPlaced(const Widget& widget);

  static void DrawRoot(Widget& root, DrawList& list);
  // What the widget paints of its own, without its children or their clipping, on the screen's canvas.
  static std::vector<DrawCommand> OwnDrawing(Widget& widget);
  static void FinishAnimations();

  // The topmost widget at the point that blocks taps.
  static Widget* BlockerAt(Vec2 point, const std::vector<Widget*>& roots = Roots());
  // The control that a tap on this blocker goes to: itself, or the nearest one around it.
  static Control* ControlOf(Widget* blocker);

 private:
  static Affine ToParent(const Widget& widget, const Widget* parent);
  static Affine RootToScreen(const Widget& root);
  static void Draw(Widget& widget, const Widget* parent, DrawList& list, Paint paint);
  static Widget* BlockerIn(Widget& widget, const Widget* parent, Vec2 pointInParent);
};

}  // namespace Kolvane
