#include "platform/ui/kept_screen_rects.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/widget.h"
#include "platform/ui/world_canvas.h"

namespace Kolvane {

const KeptScreenRects::Measure& KeptScreenRects::Of(const WorldCanvas& canvas, Widget& widget) {
  Kept now{LayoutPass::Version(), Camera::MainView(), canvas.object().WorldTransform(), widget.offset,
           canvas.unitsPerWorldUnit};
  Kept& kept = kept_[&canvas];
  if (kept.SameAs(now)) return kept.measure;
  now.measure = {widget.screenRect(), Length(canvas.ToScreen().xAxis) * canvas.unitsPerWorldUnit};
  kept = now;
  return kept.measure;
}

void KeptScreenRects::KeepOnly(const std::vector<WorldCanvas*>& canvases) {
  if (kept_.size() <= 2 * canvases.size() + 16) return;
  std::erase_if(kept_, [&canvases](const auto& entry) { return !std::ranges::count(canvases, entry.first); });
}

}  // namespace Kolvane
