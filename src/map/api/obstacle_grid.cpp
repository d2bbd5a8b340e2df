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
  size_ = size;
  columns_ = CellOf(size.x + kEdge, size.x) + 1;
  cells_.assign(static_cast<size_t>(columns_ * (CellOf(size.y + kEdge, size.y) + 1)), {});
  count_ = 0;
}

void ObstacleGrid::Add(const Rect& rect) {
  for (const size_t cell : CellsOf(rect)) cells_[cell].push_back(count_);
  ++count_;
}

std::vector<size_t> ObstacleGrid::Near(const Rect& rect, size_t from) const {
  std::vector<size_t> near;
  for (const size_t cell : CellsOf(rect)) {
    near.insert(near.end(), std::ranges::lower_bound(cells_[cell], from), cells_[cell].end());
  }
  std::ranges::sort(near);
  near.erase(std::ranges::unique(near).begin(), near.end());
  return near;
}

// Counted from kEdge before the window's side. Clamping keeps the order of the coordinates, so that two rectangles
// that overlap still share a cell.
int ObstacleGrid::CellOf(float at, float length) const {
  return static_cast<int>(std::clamp(at + kEdge, 0.0f, length + 2 * kEdge) / kCell);
}

std::vector<size_t> ObstacleGrid::CellsOf(const Rect& rect) const {
  std::vector<size_t> cells;
  // One whose sides are not numbers overlaps nothing.
  if (std::isnan(rect.x + rect.y + rect.width + rect.height)) return cells;
  const int left = CellOf(std::min(rect.x, rect.xMax()), size_.x);
  const int right = CellOf(std::max(rect.x, rect.xMax()), size_.x);
  const int top = CellOf(std::min(rect.y, rect.yMax()), size_.y);
  const int bottom = CellOf(std::max(rect.y, rect.yMax()), size_.y);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) cells.push_back(static_cast<size_t>(row * columns_ + column));
  }
  return cells;
}

}  // namespace Kolvane
