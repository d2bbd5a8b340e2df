#pragma once

#include "platform/base/geometry.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Kolvane {

// A shape centred on its object, in the object's own space.
struct HitShape {
  enum class Kind { Box, Circle, Hexagon };

  static constexpr HitShape Box(Vec2 size) { return {Kind::Box, size}; }
  static constexpr HitShape Circle(float radius) { return {Kind::Circle, {2 * radius, 2 * radius}}; }
  // Flat-topped: from corner to corner across, and from edge to edge down.
  static constexpr HitShape Hexagon(Vec2 size) { return {Kind::Hexagon, size}; }

  bool Contains(Vec2 point) const;

  Kind kind;
  Vec2 size;
  Vec2 offset;
};

// Makes a place in the world tappable. Widgets come first; of several areas the nearest (the least z) is hit.
class HitArea : public Component {
 public:
  explicit HitArea(HitShape shape);
  ~HitArea() override;

  static Ref<HitArea> At(Vec2 place);

  HitShape shape;
  // One finger went down and came up again on it, however far it travelled between. This comes before the per-frame
  // calls of the frame in which the touch is still listed as ended, and also under a pause.
  Signal<> clicked;
};

}  // namespace Kolvane
