#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace Kolvane {

class DrawList;

// From the back to the front.
enum class SortingLayer { Background, Default, Foreground, Effects, Interface };

// The lesser is drawn first: by layer, then by order, then the larger z, then the larger y, then the older.
struct DrawOrder {
  auto operator<=>(const DrawOrder&) const = default;

  SortingLayer layer;
  int order;
  float nearness;
  float lowness;
  uint32_t serial;
};

// Anything with a place in the order of drawing.
class Sorted : public Component {
 public:
  Sorted();

  DrawOrder drawOrder() const;

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

 private:
  uint32_t serial_;
};

// Draws something in the world while it is enabled and its object is active. A renderer works in its object's own
// space, in world units, but with y down as on the canvas.
class Renderer : public Sorted {
 public:
  ~Renderer() override;

  // All that exist, in no particular order.
  static const std::vector<Renderer*>& All();

  // What `Draw` stays within.
  virtual Rect LocalBounds() const = 0;
  virtual void Draw(DrawList& list) = 0;

  Affine LocalToWorld() const;
  // As the main camera sees it.
  Affine LocalToCanvas() const;

  // A picture that the labels on the map must leave in sight, as the capital. The layout's checks hold it.
  bool keptInSight = false;

 protected:
  Renderer();

 private:
  std::size_t index_;
};

// The renderers on and below its object are drawn as one thing, at the group's own place in the order, so that two
// figures never mix their limbs. Among themselves they go by layer, order, z and then the order of the hierarchy.
class SortingGroup : public Sorted {
 public:
  ~SortingGroup() override;

  static SortingGroup* On(const GameObject& object);

  // The world leaves it out; someone draws it with `DrawRenderers`, such as a figure inside a screen.
  bool drawnElsewhere = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const GameObject* listedAs_ = nullptr;
};

}  // namespace Kolvane
