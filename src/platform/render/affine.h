#pragma once

#include "platform/base/geometry.h"

namespace Kolvane {

// A mapping of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
  static Affine Scaling(Vec2 factor) { return {factor.x, 0, 0, factor.y, 0, 0}; }
  // Turns x towards y: anticlockwise in the world, clockwise on the canvas.
  static Affine Rotation(float degrees);

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The smallest upright rectangle around the mapped one.
  Rect Apply(const Rect& rect) const;
  // Of a mapping that flattens the plane, one that sends everything far away.
  Affine Inverse() const;
  // How much the unit steps along x and y are stretched.
  Vec2 Stretch() const;

  // First `inner`, then this.
  Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
};

}  // namespace Kolvane
