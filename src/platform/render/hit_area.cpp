#include "platform/render/hit_area.h"

#include <cmath>

#include "platform/scene/game_object.h"

namespace Kolvane {
namespace {

// Oldest first. Never freed, since components may outlive the other globals as the program ends.
auto& areas = *new std::vector<HitArea*>();

}  // namespace

bool HitShape::Contains(Vec2 point) const {
  // As shares of the way from the centre to the rim.
  const float x = std::abs(point.x - offset.x) / (size.x / 2);
  const float y = std::abs(point.y - offset.y) / (size.y / 2);
  if (kind == Kind::Circle) return x * x + y * y <= 1;
  return y <= 1 && x <= (kind == Kind::Hexagon ? 1 - y / 2 : 1);
}

HitArea::HitArea(HitShape shape) : shape(shape) { areas.push_back(this); }
HitArea::~HitArea() { std::erase(areas, this); }

Ref<HitArea> HitArea::At(Vec2 place) {
  HitArea* nearest = nullptr;
  for (HitArea* area : areas) {
    if (!area->IsRunning() || !area->shape.Contains(area->object().WorldTransform().Inverse().Apply(place))) continue;
    if (!nearest || area->object().position().z <= nearest->object().position().z) nearest = area;
  }
  return nearest;
}

}  // namespace Kolvane
