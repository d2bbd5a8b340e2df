/*
 * Looks up the card that blocks a touch at mid-screen and passes the back key on as a click of its
 * closer.
 */
#include "core/api/back_key.h"

#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/widget_tree.h"

namespace Kolvane {

BackKeyCard* BackKeyCard::InFront() {
  Widget* touched = WidgetTree::BlockerAt(Screen::size() / 2);
  // Null as well when the touched widget sits under no card.
  return touched == nullptr ? nullptr : touched->object().GetComponentInParent<BackKeyCard>().Get();
}

void BackKeyCard::AnswerBackKey() {
  if (closer && closer->object().activeInHierarchy() && closer->enabled()) closer->Click();
}

}  // namespace Kolvane
