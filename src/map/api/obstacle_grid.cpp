#include "map/api/obstacle_grid.h"

#include <algorithm>
#include <cmath>

namespace Kolvane {
namespace {

constexpr float kCell = 96;
// Beyond the window's sides; what lies further out counts as lying in the outermost cells.
constexpr float kEdge = 400;

}  // namespace

void ObstacleGrid::Clear(Vec2 size) {
  if (size != size_ || cells_.empty()) {
    size_ = size;
    columns_ = CellOf(size.x + kEdge, size.x) + 1;
    cells_.assign(static_cast<size_t>(columns_ * (CellOf(size.y + kEdge, size.y) + 1)), {});
    used_.clear();
  }
  for (const size_t cell : used_) cells_[cell].clear();
  used_.clear();
  count_ = 0;
}

void ObstacleGrid::Add(const Rect& rect) {
  const Span span = CellsOf(rect);
  for (int row = span.top; row <= span.bottom; ++row) {
    for (int column = span.left; column <= span.right; ++column) {
      std::vector<size_t>& cell = cells_[row * columns_ + column];
      if (cell.empty()) used_.push_back(row * columns_ + column);
      cell.push_back(count_);
    }
  }
  ++count_;
}

const std::vector<size_t>& ObstacleGrid::Near(const Rect& rect, size_t from) const {
  near_.clear();
  const Span span = CellsOf(rect);
  for (int row = span.top; row <= span.bottom; ++row) {
    for (int column = span.left; column <= span.right; ++column) {
      const std::vector<size_t>& cell = cells_[row * columns_ + column];
      near_.insert(near_.end(), std::ranges::lower_bound(cell, from), cell.end());
    }
  }
  if (span.left == span.right && span.top == span.bottom) return near_;
  std::ranges::sort(near_);
  near_.erase(std::ranges::unique(near_).begin(), near_.end());
  return near_;
}

// Counted from kEdge before the window's side. Clamping keeps the order of the coordinates, so that two rectangles
// that overlap still share a cell.
int ObstacleGrid::CellOf(float at, float length) const {
  return static_cast<int>(std::clamp(at + kEdge, 0.0f, length + 2 * kEdge) / kCell);
}

ObstacleGrid::Span ObstacleGrid::CellsOf(const Rect& rect) const {
  // One whose sides are not numbers overlaps nothing.
  if (std::isnan(rect.x + rect.y + rect.width + rect.height)) return {};
  return {CellOf(std::min(rect.x, rect.xMax()), size_.x), CellOf(std::max(rect.x, rect.xMax()), size_.x),
          CellOf(std::min(rect.y, rect.yMax()), size_.y), CellOf(std::max(rect.y, rect.yMax()), size_.y)};
}

}  // namespace Kolvane
