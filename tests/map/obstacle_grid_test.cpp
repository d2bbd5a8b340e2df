#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "map/api/obstacle_grid.h"

namespace Kolvane {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

// Boards and pins in the window, beyond its sides and far beyond them, of every size, with the odd ones that a
// label thrown off the map could have.
std::vector<Rect> Scattered(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> place(-1500, 2000);
  std::uniform_real_distribution<float> size(-40, 600);
  std::vector<Rect> rects{{-kInfinity, 10, kInfinity, 20},
                          {100, 100, kInfinity, kInfinity},
                          {kNotANumber, 0, 10, 10},
                          {-5000, -5000, 10000, 10000},
                          {96, 96, 0, 0},
                          {0, 0, 540, 960}};
  while (std::ssize(rects) < count) rects.push_back({place(random), place(random), size(random), size(random)});
  return rects;
}

// It must give every rectangle that overlaps, as a look at each of them would, and only those from the one asked.
TEST(ObstacleGridTest, NearGivesAllThatOverlapInTheirOrder) {
  for (const Vec2 window : {Vec2{540, 960}, Vec2{720, 960}, Vec2{540, 1260}}) {
    const std::vector<Rect> obstacles = Scattered(300, 7);
    ObstacleGrid grid;
    grid.Clear(window);
    for (const Rect& rect : obstacles) grid.Add(rect);
    for (const Rect& looked : Scattered(300, 11)) {
      for (const size_t from : {size_t{0}, size_t{1}, size_t{150}, size_t{299}, size_t{300}}) {
        const std::vector<size_t> near = grid.Near(looked, from);
        EXPECT_TRUE(std::ranges::is_sorted(near) && std::ranges::adjacent_find(near) == near.end());
        EXPECT_TRUE(near.empty() || near.front() >= from);
        for (size_t index = from; index < obstacles.size(); ++index) {
          if (!looked.Overlaps(obstacles[index])) continue;
          EXPECT_TRUE(std::ranges::binary_search(near, index))
              << index << " overlaps " << looked.x << ", " << looked.y << " in " << window.x << " x " << window.y;
        }
      }
    }
  }
}

// A grid cleared for another window forgets what it held.
TEST(ObstacleGridTest, ClearForgetsAndNumbersAfresh) {
  ObstacleGrid grid;
  grid.Clear({540, 960});
  grid.Add({10, 10, 50, 50});
  grid.Add({400, 800, 50, 50});
  EXPECT_EQ(grid.Near({0, 0, 540, 960}), (std::vector<size_t>{0, 1}));
  grid.Clear({720, 960});
  EXPECT_TRUE(grid.Near({0, 0, 720, 960}).empty());
  grid.Add({400, 800, 50, 50});
  EXPECT_EQ(grid.Near({410, 810, 5, 5}), std::vector<size_t>{0});
}

}  // namespace
}  // namespace Kolvane
