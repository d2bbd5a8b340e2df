#pragma once

#include <span>

#include "platform/base/geometry.h"

// What drawing needs to know about transforms, beyond applying them.
namespace Kolvane {

constexpr Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
constexpr Affine Scaling(Vec2 factor, Vec2 thenOffset = {}) { return {{factor.x, 0}, {0, factor.y}, thenOffset}; }

// How much the unit steps along x and y are stretched.
Vec2 StretchOf(const Affine& transform);

// The smallest upright rectangle around the transformed one.
Rect BoundsOf(const Affine& transform, const Rect& rect);
// The smallest upright rectangle around the points.
Rect BoundsOf(std::span<const Vec2> points);

}  // namespace Kolvane
