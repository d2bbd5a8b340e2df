#pragma once

#include <vector>

#include "core/api/menu_manager.h"
#include "core/api/service_container.h"

namespace Kolvane {

class MenuCloserFunctionality final : public IMenuController {
 public:
  void IndicateOpenMenu(IMenuManager& Menu) override;
  void CloseCurrentMenu() override;
  void CloseAllOpenMenus() override;
  void IndicateCloseMenu(IMenuManager& Menu) override;
  int OpenMenuCount() const override;
  bool IsOpen(const IMenuManager& Menu) const override;

 private:
  // Oldest first, and without the menus of scenes that have gone.
  std::vector<Ref<IMenuManager>>& OpenMenuManagers() const;

  mutable std::vector<Ref<IMenuManager>> stack_;
};

// Also listens for the back key, which goes to the top menu unless a card stands in front (back_key.h).
class MenuControllerContainer final : public ControllerContainer<IMenuController, MenuCloserFunctionality> {
  void OnFrame() override;
};

}  // namespace Kolvane
