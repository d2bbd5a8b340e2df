/*
 * Keeps a list of the enabled world canvases and draws the widget tree of each one at world scale.
 * OnEnable and OnDisable maintain that list, and the two kinds of queries read it: sorted by draw
 * order, or as it stands. Draw, LocalBounds and ToScreen all take their scale from ToWorldUnits,
 * so what is drawn, culled and mapped to the screen stays in step.
 */
#include "platform/ui/world_canvas.h"

#include <algorithm>

#include "platform/render/affine.h"
#include "platform/render/draw_list.h"
#include "platform/scene/game_object.h"
#include "platform/ui/widget_tree.h"

namespace Kolvane {
namespace {

// Floating children, such as the buttons of a ring, may lie this far outside the root widget.
constexpr float kOverhang = 500;

std::vector<Ref<WorldCanvas>> shown;

}  // namespace

std::vector<WorldCanvas*> WorldCanvas::Shown() {
  std::vector<WorldCanvas*> canvases;
  Shown([](const WorldCanvas&) { return true; }, canvases);
  return canvases;
}

void WorldCanvas::Shown(const std::function<bool(const WorldCanvas&)>& keep, std::vector<WorldCanvas*>& canvases) {
  // One buffer serves every call, so `keep` must not call Shown itself: that would clear what has
  // been gathered so far.
  static std::vector<std::pair<DrawOrder, WorldCanvas*>> ordered;
  ordered.clear();
  for (const Ref<WorldCanvas>& canvas : shown) {
    if (canvas && keep(*canvas)) ordered.emplace_back(canvas->drawOrder(), canvas.Get());
  }
  std::sort(ordered.begin(), ordered.end());
  canvases.clear();
  for (const auto& [order, canvas] : ordered) canvases.push_back(canvas);
}

const std::vector<Ref<WorldCanvas>>& WorldCanvas::ShownInAnyOrder() { return shown; }

Rect WorldCanvas::LocalBounds() const {
  const Ref<Widget> root = object().GetComponent<Widget>();
  // The negative inset grows the rectangle: at 120 units per world unit, the overhang adds about
  // 4.2 world units on each side.
  return root ? BoundsOf(ToWorldUnits(), root->rect().Moved(root->offset).Inset(-kOverhang)) : Rect{};
}

void WorldCanvas::Draw(DrawList& list) {
  const DrawList::Scope scope(list);
  list.Transform(ToWorldUnits());
  if (const Ref<Widget> root = object().GetComponent<Widget>()) WidgetTree::DrawRoot(*root, list);
}

Affine WorldCanvas::ToScreen() const { return LocalToCanvas() * ToWorldUnits(); }

Affine WorldCanvas::ToWorldUnits() const { return Scaling({1 / unitsPerWorldUnit, 1 / unitsPerWorldUnit}); }

void WorldCanvas::OnEnable() { shown.emplace_back(this); }

void WorldCanvas::OnDisable() {
  // Entries whose object is gone are swept out along with this one.
  std::erase_if(shown, [this](const Ref<WorldCanvas>& canvas) { return !canvas || canvas.Get() == this; });
}

}  // namespace Kolvane
