#include "platform/render/affine.h"

#include <cmath>
#include <numbers>

namespace Kolvane {

Affine Affine::Rotation(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {cosine, sine, -sine, cosine, 0, 0};
}

Rect Affine::Apply(const Rect& rect) const {
  const Vec2 centre = Apply(Vec2{rect.x + rect.width / 2, rect.y + rect.height / 2});
  const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
  const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Affine Affine::Inverse() const {
  constexpr float kFarAway = 1e9f;
  const float determinant = a * d - b * c;
  if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
  const Affine linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
  return linear * Translation({-tx, -ty});
}

Vec2 Affine::Stretch() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }

}  // namespace Kolvane
