#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/geometry.h"

namespace Kolvane {

// Rectangles on the screen by the cells of the screen that they cover, so that a label on the map looks only at the
// boards and pins near it rather than at all of them. Each is numbered in the order it is added. It is filled anew
// each frame, and keeps its room from one frame to the next.
class ObstacleGrid {
 public:
  // Empties it for a window of `size`.
  void Clear(Vec2 size);
  void Add(const Rect& rect);

  // The numbers of those that may overlap `rect`, from `from` on, in the order they were added. Every other one
  // certainly does not overlap it, also far beyond the window. Valid until the next call.
  const std::vector<size_t>& Near(const Rect& rect, size_t from = 0) const;

 private:
  struct Span {
    int left = 0, right = -1, top = 0, bottom = -1;
  };
  int CellOf(float at, float length) const;
  Span CellsOf(const Rect& rect) const;

  Vec2 size_;
  int columns_ = 0;
  size_t count_ = 0;
  std::vector<std::vector<size_t>> cells_;
  std::vector<size_t> used_;  // the cells that hold any, to be emptied
  mutable std::vector<size_t> near_;
};

}  // namespace Kolvane
