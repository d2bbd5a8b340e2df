/*
 * Draws a subtree of world objects within a widget, scaled from world units to the widget's size.
 */
#include "platform/ui/figure_view.h"

#include <algorithm>

#include "platform/render/affine.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/world.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

GameObject& FigureView::stage() {
  // The stage is made on first use; until then Draw shows only the widget itself.
  if (!stage_) {
    stage_ = object().AddChild("Stage");
    stage_->AddComponent<SortingGroup>().drawnElsewhere = true;
  }
  return *stage_;
}

void FigureView::Draw(DrawList& list, Vec2 size, Paint& paint) {
  Widget::Draw(list, size, paint);
  if (!stage_) return;
  const DrawList::Scope scope(list);
  if (clips) list.Clip({0, 0, size.x, size.y});
  // At 400 by 300, 2 units high gives a scale of 150; asking for 4 units wide lowers it to 100.
  const float scale = unitsWide > 0 ? std::min(size.y / unitsHigh, size.x / unitsWide) : size.y / unitsHigh;
  list.Transform(Scaling({scale, scale}, {size.x * origin.x, size.y * origin.y}));
  DrawRenderers(list, *stage_);
}

}  // namespace Kolvane
