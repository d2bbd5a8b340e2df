/*
 * Answers where a world canvas's widget lies on the screen, from the last answers where these
 * still hold. `Of` looks in `kept_` and notes its result in `asked_`, which `ForgetTheRest` turns
 * into the new `kept_`; `Again` writes into `kept_` directly. Lookups are binary searches by
 * canvas address, so `kept_` has to stay sorted through both.
 */
#include "platform/ui/kept_screen_rects.h"

#include <algorithm>
#include <functional>

#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/widget.h"
#include "platform/ui/world_canvas.h"

namespace Kolvane {

KeptScreenRects::Kept KeptScreenRects::Measured(const WorldCanvas& canvas, Widget& widget, const Affine& view) const {
  // The widget on the canvas's own object is the root of its tree.
  Kept now{LayoutPass::VersionBelow(canvas.object()), view,          Screen::size(),
           canvas.object().WorldTransform(),          widget.offset, canvas.unitsPerWorldUnit};
  now.canvas = &canvas;
  const auto found = std::ranges::lower_bound(kept_, &canvas, std::less<>(), &Kept::canvas);
  // The search may stop at the next higher address, so the canvas itself is compared too.
  const bool known = found != kept_.end() && found->canvas == &canvas;
  if (known && found->SameAs(now)) {
    now.measure = found->measure;
  } else if (known && found->OnlyMovedTo(now)) {
    // With the camera and both axes unchanged, a shift of the origin moves each point of the
    // widget by the same amount on the screen, so adding it to the full measurement is enough.
    now.measure = {found->measuredRect.Moved(view.ApplyToVector(now.world.origin - found->measuredAt)),
                   found->measure.perUnit};
  } else {
    // Laid out as it was, it need only be placed again.
    const bool laidOut = known && found->layout == now.layout && found->screen == now.screen;
    now.measure = {laidOut ? widget.screenRectAsPlaced() : widget.screenRect(),
                   Length(canvas.ToScreen().xAxis) * canvas.unitsPerWorldUnit};
    now.measuredAt = now.world.origin;
    now.measuredRect = now.measure.rect;
    return now;
  }
  now.measuredAt = found->measuredAt;
  now.measuredRect = found->measuredRect;
  return now;
}

KeptScreenRects::Measure KeptScreenRects::Of(const WorldCanvas& canvas, Widget& widget, const Affine& view) {
  asked_.push_back(Measured(canvas, widget, view));
  return asked_.back().measure;
}

KeptScreenRects::Measure KeptScreenRects::Again(const WorldCanvas& canvas, Widget& widget, const Affine& view) {
  const Kept now = Measured(canvas, widget, view);
  const auto found = std::ranges::lower_bound(kept_, &canvas, std::less<>(), &Kept::canvas);
  if (found != kept_.end() && found->canvas == &canvas) {
    *found = now;
  } else {
    // `found` is the first entry with a higher address, so inserting before it keeps the order.
    kept_.insert(found, now);
  }
  return now.measure;
}

void KeptScreenRects::ForgetTheRest() {
  std::ranges::sort(asked_, std::less<>(), &Kept::canvas);
  std::swap(kept_, asked_);
  asked_.clear();
}

}  // namespace Kolvane
