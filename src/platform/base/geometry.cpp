#include "platform/base/geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/base/numbers.h"

namespace Kolvane {

float Length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }
float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

Vec2 Normalized(Vec2 vector) {
  const float length = Length(vector);
  return length > 0 ? vector / length : Vec2{};
}

Vec2 Rotated(Vec2 vector, float degrees) {
  if (degrees == 0) return vector;
  const float sine = std::sin(degrees * kPi / 180);
  const float cosine = std::cos(degrees * kPi / 180);
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const Vec3 way = to - from;
  const float length = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
  return length <= maxStep || length == 0 ? to : from + way * (maxStep / length);
}

Rect Rect::Intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float low = std::max(y, other.y);
  return {left, low, std::max(0.0f, std::min(xMax(), other.xMax()) - left),
          std::max(0.0f, std::min(yMax(), other.yMax()) - low)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  return {Rotated({scale.x, 0}, degrees), Rotated({0, scale.y}, degrees), position};
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

Affine Affine::operator*(const Affine& inner) const {
  return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
}

}  // namespace Kolvane
