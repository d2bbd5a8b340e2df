/*
 * Walks the widgets from their canvases down to draw them and to find what lies under a point, and
 * from a widget up to work out its place on the screen. Both directions build on ToParent, so
 * drawing and touch agree on offset, scroll, scale and rotation. Entry points that need fresh
 * positions update the layout first; ToParent and the recursive steps rely on that.
 */
#include "platform/ui/widget_tree.h"

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/world_canvas.h"

namespace Kolvane {
namespace {

constexpr float kPopSeconds = 0.2f;
// How far a widget's floating children may stick out of it and still be drawn when it is scrolled away itself.
constexpr float kOverhang = 200;

// What was shown up to this moment stands still.
double restingSince = -1;

// Grows from 85%, a little too far, and settles.
void PopIn(DrawList& list, Vec2 size, double shownAt) {
  const float progress = static_cast<float>(Time::RealNow() - shownAt) / kPopSeconds;
  if (progress >= 1 || shownAt <= restingSince) return;
  const float left = 1 - progress;
  // Starts at 0.85, passes 1 a third of the way through, stands at about 1.019 halfway and returns
  // to 1 at the end.
  const float scale = 1 - 0.15f * left * left * (1 - 3 * progress);
  list.ScaleAbout(size / 2, {scale, scale});
  list.Fade(std::min(1.0f, 0.3f + 3 * progress));
}

}  // namespace

Widget* WidgetTree::Parent(const Widget& widget) {
  const GameObject& object = widget.object();
  // A canvas ends the climb even if its object has a parent, and so does a parent object without a
  // widget.
  if (object.parent() == nullptr || object.GetComponent<Canvas>() || object.GetComponent<WorldCanvas>()) return nullptr;
  return object.parent()->GetComponent<Widget>().Get();
}

std::vector<Widget*> WidgetTree::Roots() {
  std::vector<Widget*> roots;
  const auto addWidgetOf = [&roots](const Component& canvas) {
    if (const Ref<Widget> root = canvas.object().GetComponent<Widget>()) roots.push_back(root.Get());
  };
  // World canvases come first. BlockerAt searches a list from its end, so with this order the
  // screen's canvases are tried before them.
  for (const WorldCanvas* canvas : WorldCanvas::Shown()) addWidgetOf(*canvas);
  for (const Canvas* canvas : Canvas::Shown()) addWidgetOf(*canvas);
  return roots;
}

Affine WidgetTree::ToParent(const Widget& widget, const Widget* parent) {
  const Rect& rect = widget.placement_.rect;
  const Vec2 moved = widget.offset + (parent != nullptr ? parent->childOffset() : Vec2{});
  const GameObject& object = widget.object();
  // The world has already scaled and turned a root that stands in it.
  if (parent == nullptr && !object.GetComponent<Canvas>()) return Translation(Vec2{rect.x, rect.y} + moved);
  // Read from the right: a widget of 100 by 40 is shifted by (-50, -20) to put its centre at the
  // origin, then scaled and turned there, then moved to its place in the parent.
  return Affine::From(rect.center() + moved, -object.localRotation(), object.localScale()) *
         Translation(rect.size() / -2);
}

Affine WidgetTree::RootToScreen(const Widget& root) {
  const Ref<WorldCanvas> world = root.object().GetComponent<WorldCanvas>();
  return world ? world->ToScreen() : Affine{};
}

Affine WidgetTree::ToScreen(Widget& widget) {
  LayoutPass::Update(widget);
  return ToScreenAsPlaced(widget);
}

Affine WidgetTree::ToScreenAsPlaced(const Widget& widget) {
  Affine transform;
  for (const Widget* at = &widget;;) {
    const Widget* parent = Parent(*at);
    // Each parent's transform goes on the left, so a point passes through the innermost widget
    // first.
    transform = ToParent(*at, parent) * transform;
    if (parent == nullptr) return RootToScreen(*at) * transform;
    at = parent;
  }
}

void WidgetTree::DrawRoot(Widget& root, DrawList& list) {
  LayoutPass::Update(root);
  Draw(root, nullptr, list, {});
}

std::vector<DrawCommand> WidgetTree::OwnDrawing(Widget& widget) {
  DrawList list;
  list.Reset(Screen::size());
  if (!widget.enabled() || widget.opacity <= 0) return {};
  // ToScreen also updates the layout, so it must come before the size is read below.
  list.Transform(ToScreen(widget));
  Paint paint;
  widget.Draw(list, widget.placement_.rect.size(), paint);
  return list.commands();
}

// Whatever was shown by now skips its pop-in; widgets shown later still play theirs.
void WidgetTree::FinishAnimations() { restingSince = Time::RealNow(); }

// The paint is passed by value: a widget can change it for its own children without affecting its
// siblings.
void WidgetTree::Draw(Widget& widget, const Widget* parent, DrawList& list, Paint paint) {
  if (widget.opacity <= 0) return;
  const Vec2 size = widget.placement_.rect.size();
  const Rect bounds{0, 0, size.x, size.y};
  const DrawList::Scope scope(list);
  list.Transform(ToParent(widget, parent));
  // Skips the whole branch when the parent clips and nothing within 200 of the widget would show.
  // The margin leaves room for children that stick out.
  if (parent != nullptr && parent->clips && !list.Shows(bounds.Inset(-kOverhang))) return;
  if (widget.popsIn) PopIn(list, size, widget.shownAt_);
  list.Fade(widget.opacity);
  paint.ink = widget.ink.value_or(paint.ink);

  if (widget.enabled()) widget.Draw(list, size, paint);
  {
    // The inner scope ends the clip before DrawOverChildren, which may draw past the bounds.
    const DrawList::Scope inside(list);
    if (widget.clips) list.Clip(bounds);
    for (Widget* child : LayoutPass::Children(widget)) Draw(*child, &widget, list, paint);
  }
  if (widget.enabled()) widget.DrawOverChildren(list, size, paint);
}

Widget* WidgetTree::BlockerAt(Vec2 point, const std::vector<Widget*>& roots) {
  // Goes backwards because later roots lie on top; the first hit wins.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    LayoutPass::Update(**root);
    if (Widget* blocker = BlockerIn(**root, nullptr, RootToScreen(**root).Inverse().Apply(point))) return blocker;
  }
  return nullptr;
}

Widget* WidgetTree::BlockerIn(Widget& widget, const Widget* parent, Vec2 pointInParent) {
  const Affine toParent = ToParent(widget, parent);
  // A scale of zero flattens the widget, and its transform has no inverse.
  if (toParent.xAxis == Vec2{} || toParent.yAxis == Vec2{}) return nullptr;
  const Vec2 point = toParent.Inverse().Apply(pointInParent);
  const bool inside = Rect{0, 0, widget.placement_.rect.width, widget.placement_.rect.height}.Contains(point);
  // Without clipping the search goes on, since a child may stick out and be hit beyond its
  // parent's bounds.
  if (widget.clips && !inside) return nullptr;
  const std::vector<Widget*>& children = LayoutPass::Children(widget);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Widget* blocker = BlockerIn(**child, &widget, point)) return blocker;
  }
  // The widget's own turn comes after its children, which are drawn over it. A disabled widget is
  // not hit, though its children still can be.
  return inside && widget.blocksTaps && widget.enabled() ? &widget : nullptr;
}

Control* WidgetTree::ControlOf(Widget* blocker) {
  // A hit on something that is no control, such as a blocking picture inside a button, belongs to
  // the nearest enabled control around it that blocks taps.
  for (Widget* widget = blocker; widget != nullptr; widget = Parent(*widget)) {
    auto* control = dynamic_cast<Control*>(widget);
    if (control != nullptr && control->blocksTaps && control->enabled()) return control;
  }
  return nullptr;
}

}  // namespace Kolvane
