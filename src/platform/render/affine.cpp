/*
 * Measures transforms and finds upright bounds for drawing and culling.
 */
#include "platform/render/affine.h"

#include <algorithm>
#include <cmath>

namespace Kolvane {

Vec2 StretchOf(const Affine& transform) { return {Length(transform.xAxis), Length(transform.yAxis)}; }

Rect BoundsOf(const Affine& transform, const Rect& rect) {
  // The centre maps to the centre, and each axis adds its absolute share. A 4 by 2 rectangle after
  // a quarter turn has width 0 + 2 and height 4 + 0.
  const Vec2 centre = transform.Apply(rect.center());
  const float width = std::abs(transform.xAxis.x * rect.width) + std::abs(transform.yAxis.x * rect.height);
  const float height = std::abs(transform.xAxis.y * rect.width) + std::abs(transform.yAxis.y * rect.height);
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Rect BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec2::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

}  // namespace Kolvane
