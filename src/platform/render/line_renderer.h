#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/render/renderer.h"

namespace Kolvane {

// A line in the world, with round ends and joins.
class LineRenderer : public Renderer {
 public:
  // In the object's own space, with y up.
  void SetPoints(std::vector<Vec2> points);
  int pointCount() const { return static_cast<int>(points_.size()); }

  Rect LocalBounds() const override;
  void Draw(DrawList& list) override;

  float width = 0.1f;
  Color color;
  // A rim on both sides, outside the width.
  float outlineWidth = 0;
  Color outline = kBlack;

 private:
  std::vector<Vec2> points_;  // y down
  Rect bounds_;
};

}  // namespace Kolvane
