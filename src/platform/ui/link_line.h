#pragma once

#include "platform/ui/widget.h"

namespace Kolvane {

// A line between the centres of two widgets, as between the nodes of a tree. It follows them, and scrolls and is
// clipped with its parent. Make it an earlier sibling of the two for it to lie beneath them.
class LinkLine : public Widget {
 public:
  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }

  Ref<Widget> from;
  Ref<Widget> to;
  float thickness = 10;

 protected:
  void Draw(DrawList& list, Vec2 size, Paint& paint) override;

 private:
  Color color_{0, 0, 0, 1};
};

}  // namespace Kolvane
