#pragma once

#include "platform/scene/ref.h"

namespace Kolvane {

class Defend_Menu;
class MenuBase;

// The menus that a tap on a province leads to. Each acts on ITapSystem::Target. The folder that builds one enters it
// here: `RingMenus::OfScene().buildMenu = menu;`
struct RingMenus {
  static RingMenus& OfScene() {
    static RingMenus menus;  // its entries die with their scene
    return menus;
  }

  Ref<MenuBase> attackMenu;
  Ref<MenuBase> siegeMenu;
  Ref<MenuBase> reinforceMenu;
  Ref<MenuBase> buildMenu;
  Ref<MenuBase> upgradeMenu;
  Ref<MenuBase> spyMenu;
  Ref<Defend_Menu> defendMenu;
};

}  // namespace Kolvane
