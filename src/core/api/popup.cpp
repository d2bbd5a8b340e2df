#include "core/api/popup.h"

#include "core/api/menu_manager.h"
#include "platform/base/shared.h"
#include "theme/node.h"

namespace Kolvane {
namespace {

class OnMenuStackWhileShown final : public Component {
  struct Manager final : IMenuManager {
    void MenuEnable() override { SetActive(screen, true); }
    void MenuDisable() override { SetActive(screen, false); }

    Ref<GameObject> screen;
  };

  void OnEnable() override {
    manager_.screen = object();
    if (auto* stack = FindController<IMenuController>()) stack->IndicateOpenMenu(manager_);
  }

  void OnDisable() override {
    auto* stack = FindController<IMenuController>();
    if (stack && stack->IsOpen(manager_)) stack->IndicateCloseMenu(manager_);
  }

  Manager manager_;
};

}  // namespace

Node ClosedByBackKey(Node screen) { return screen.With<OnMenuStackWhileShown>().Hidden(); }

Node Popup(Node screen) {
  auto built = MakeShared<Ref<GameObject>>();
  return ClosedByBackKey(screen.Into(*built).OnClose([built] { SetActive(*built, false); }));
}

}  // namespace Kolvane
