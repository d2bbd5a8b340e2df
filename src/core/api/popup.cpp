/*
 * Ties a screen's active state to the menu stack, so that showing or hiding the object opens or
 * closes its entry.
 */
#include "core/api/popup.h"

#include "platform/base/shared.h"
#include "theme/node.h"

namespace Kolvane {

void OnMenuStackWhileShown::Manager::MenuEnable() { SetActive(screen, true); }

void OnMenuStackWhileShown::Manager::MenuDisable() { SetActive(screen, false); }

void OnMenuStackWhileShown::OnEnable() {
  manager_.screen = object();
  if (auto* stack = FindController<IMenuController>()) stack->IndicateOpenMenu(manager_);
}

void OnMenuStackWhileShown::OnDisable() {
  auto* stack = FindController<IMenuController>();
  // MenuDisable deactivates the screen and so leads here too; an entry already off the stack must
  // not be closed again.
  if (stack && stack->IsOpen(manager_)) stack->IndicateCloseMenu(manager_);
}

Node ClosedByBackKey(Node screen) { return screen.With<OnMenuStackWhileShown>().Hidden(); }

Node Popup(Node screen) {
  // A shared holder, since the close handler is made before the object it hides exists.
  auto built = MakeShared<Ref<GameObject>>();
  return ClosedByBackKey(screen.Into(*built).OnClose([built] { SetActive(*built, false); }));
}

}  // namespace Kolvane
