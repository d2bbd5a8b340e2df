/*
 * Scrolls a view to either end, where a vertical position of 1 is the top and 0 the bottom.
 */
#include "core/api/scroll_to_place.h"

#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/scroll_view.h"

namespace Kolvane {

void ScrollToPlace::ScrollToTop(ScrollView& view) {
  view.SetNormalizedPosition({0, 1});
  Log::Info("scrolling to top!");
}

void ScrollToPlace::ScrollToBottom(ScrollView& view) { view.SetNormalizedPosition({0, 0}); }

void ScrollToPlace::OnCreate() {
  if (!referencedScrollRect) referencedScrollRect = object().GetComponent<ScrollView>();
}

void ScrollToPlace::OnEnable() {
  if (ScrollToTopOnEnable) ScrollToTop();
  // Runs second, so the bottom wins when both flags are set.
  if (ScrollToBottomOnEnable) ScrollToBottom();
}

}  // namespace Kolvane
