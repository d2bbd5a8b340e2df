/*
 * Opens and closes a menu by running its manager first and then telling the menu controller, which
 * also answers IsOpen.
 */
#include "core/api/menu.h"

namespace Kolvane {

void MenuBase::EnableMenu() {
  BaseManager().MenuEnable();
  GetController<IMenuController>().IndicateOpenMenu(BaseManager());
}

void MenuBase::DisableMenu() {
  BaseManager().MenuDisable();
  GetController<IMenuController>().IndicateCloseMenu(BaseManager());
}

bool MenuBase::IsOpen() { return GetController<IMenuController>().IsOpen(BaseManager()); }

}  // namespace Kolvane
