#include "map/river_line.h"

#include <cmath>

#include "map/api/map_layers.h"
#include "platform/base/containers.h"
#include "platform/render/line_renderer.h"

namespace Kolvane {
namespace {

constexpr float kRiverDepth = -0.5f;

// Off the centre, where buildings stand, and the same for a tile every time.
Vec2 Meander(Vec2 centre) { return centre + Rotated({0.5f, 0}, std::fmod(centre.x * 131 + centre.y * 197, 360.f)); }

std::vector<Vec2> CutCorners(const std::vector<Vec2>& points) {
  std::vector<Vec2> rounder{points.front()};
  for (int i = 0; i + 1 < Count(points); ++i) {
    rounder.push_back(Lerp(points[i], points[i + 1], 0.25f));
    rounder.push_back(Lerp(points[i], points[i + 1], 0.75f));
  }
  rounder.push_back(points.back());
  return rounder;
}

}  // namespace

GameObject& BuildRiverLine(GameObject& parent, Vec2 sea, const std::vector<Vec2>& tiles) {
  std::vector<Vec2> points{Lerp(tiles.at(0), sea, 0.56f), Lerp(tiles.at(0), sea, 0.4f)};
  for (Vec2 centre : tiles) points.push_back(Meander(centre));

  GameObject& river = parent.AddChild("River", {0, 0, kRiverDepth});
  auto& line = river.AddComponent<LineRenderer>();
  line.SetPoints(CutCorners(CutCorners(points)));
  line.width = 0.22f;
  line.color = Color::FromRgb(0x7ccbea);
  line.outlineWidth = 0.05f;
  line.outline = Color::FromRgb(0x2f84ad);
  line.sortingLayer = SortingLayer::Background;
  line.sortingOrder = MapOrder::kRiver;
  return river;
}

}  // namespace Kolvane
