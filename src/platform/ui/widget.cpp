/*
 * Gives widgets their visibility, drawing of the skin and access to their place. Positions are
 * worked out on demand: rect, screenRect and FromScreen update the layout first, while
 * screenRectAsPlaced uses what the last update left.
 */
#include "platform/ui/widget.h"

#include "platform/render/affine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/widget_tree.h"

namespace Kolvane {

void Widget::SetVisible(bool visible) { object().SetActive(visible); }

bool Widget::visible() const { return object().activeSelf(); }

void Widget::Clear() { object().DestroyChildren(); }

Layout& Widget::EditLayout() {
  // Invalidates before the caller writes, so the change must be made before anything asks for a
  // rectangle again.
  LayoutPass::Invalidate(object());
  return layout_;
}

Rect Widget::rect() {
  LayoutPass::Update(*this);
  return placement_.rect;
}

Rect Widget::screenRect() {
  LayoutPass::Update(*this);
  return screenRectAsPlaced();
}

Rect Widget::screenRectAsPlaced() const {
  return BoundsOf(WidgetTree::ToScreenAsPlaced(*this), Rect{0, 0, placement_.rect.width, placement_.rect.height});
}

Vec2 Widget::FromScreen(Vec2 point) { return WidgetTree::ToScreen(*this).Inverse().Apply(point); }

// WidgetTree measures the pop-in from this moment.
void Widget::OnEnable() { shownAt_ = Time::RealNow(); }

void Widget::Draw(DrawList& list, Vec2 size, Paint& paint) { DrawSkin(list, {0, 0, size.x, size.y}, skin, paint); }

}  // namespace Kolvane
