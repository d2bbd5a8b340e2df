/*
 * Draws a line through points that are turned to y down once, when set, so that bounds and drawing
 * share them.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/draw_list.h"

namespace Kolvane {

void LineRenderer::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  for (Vec2& point : points_) point.y = -point.y;
  bounds_ = BoundsOf(points_);
}

Rect LineRenderer::LocalBounds() const { return bounds_.Inset(-width / 2 - outlineWidth); }

void LineRenderer::Draw(DrawList& list) {
  // The wider outline goes first, so that the line covers its middle.
  if (outlineWidth > 0) list.AddLine(points_, width + 2 * outlineWidth, outline);
  list.AddLine(points_, width, color);
}

}  // namespace Kolvane
