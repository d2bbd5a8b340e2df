#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Button;

// A notice, an event or a dialogue: a screen that stands in front of the menus without being on their stack. While
// one is in front, the back key is its own, and does what a tap of its closer does; with no closer that can be
// tapped, as while it asks for a choice, it does nothing. Either way no menu behind the card closes unseen.
class BackKeyCard final : public Component {
 public:
  // The card that a finger on the middle of the screen would touch, if any: every card covers the whole screen, and a
  // screen in front of it covers the middle.
  static BackKeyCard* InFront();
  void AnswerBackKey();

  // Its close button, its only OK, or the answer that says no; null, hidden or disabled while the card wants another
  // answer.
  Ref<Button> closer;
};

}  // namespace Kolvane
