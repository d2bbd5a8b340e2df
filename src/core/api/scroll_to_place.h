#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class ScrollView;

// Moves a scroll view to its top or its bottom, on request or whenever it is shown.
class ScrollToPlace final : public Component {
 public:
  void ScrollToTop() { ScrollToTop(*referencedScrollRect); }
  void ScrollToBottom() { ScrollToBottom(*referencedScrollRect); }
  static void ScrollToTop(ScrollView& view);
  static void ScrollToBottom(ScrollView& view);

  Ref<ScrollView> referencedScrollRect;  // unless set, the one on its own object
  bool ScrollToTopOnEnable = false;
  bool ScrollToBottomOnEnable = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace Kolvane
