/*
 * Canvases join a shared list when enabled and leave it when disabled, and each call of Shown
 * sorts a fresh copy.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/scene/game_object.h"

namespace Kolvane {
namespace {

// In the order in which they were shown.
std::vector<Ref<Canvas>> shown;

}  // namespace

std::vector<Canvas*> Canvas::Shown() {
  std::vector<Canvas*> canvases;
  for (const Ref<Canvas>& canvas : shown) {
    if (canvas) canvases.push_back(canvas.Get());
  }
  // A stable sort keeps canvases of equal order in the sequence in which they were enabled.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->EffectiveOrder() < b->EffectiveOrder(); });
  return canvases;
}

void Canvas::OnEnable() { shown.emplace_back(this); }

void Canvas::OnDisable() {
  // References that have gone empty are dropped along with this one.
  std::erase_if(shown, [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Get() == this; });
}

// Order 1 inside a canvas of order 5 counts as 5, while order 7 there stays 7.
int Canvas::EffectiveOrder() const {
  int highest = order;
  for (GameObject* above = object().parent(); above != nullptr; above = above->parent()) {
    if (const Ref<Canvas> outer = above->GetComponent<Canvas>()) highest = std::max(highest, outer->order);
  }
  return highest;
}

}  // namespace Kolvane
