#pragma once

#include "core/api/menu.h"
#include "platform/base/color.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Widget;

// A page of the military menu. It stays off the menu stack, so that the back key closes the whole menu.
template <class T>
class MilitaryPage : public Menu<T> {
 public:
  void EnableMenu() override { this->Manager().MenuEnable(); }
  void DisableMenu() override { this->Manager().MenuDisable(); }
};

class IMenuManageMilitaryMenu : public IMenuManager {
 public:
  // 0 is training, 1 deep frying and 2 the advanced weaponry.
  virtual void SwitchSection(int Section) = 0;
};

// The full-screen menu of the army's three pages. While a missile is aimed it is open, with its object hidden.
class Military_Menu final : public Menu<IMenuManageMilitaryMenu> {
 public:
  void EnableMenu() override;
  void switchSection(int sect) { Manager().SwitchSection(sect); }

  Ref<GameObject> CanvasObject;
  Ref<GameObject> NotUnlockedPanel;  // all that keeps the player from a page that is not researched yet
  Ref<MenuBase> trainMenu;
  Ref<MenuBase> fryMenu;
  Ref<MenuBase> missileMenu;
  Ref<Widget> trainingButtonImage, deepFryButtonImage, weaponryButtonImage;
  Color selectedColor;
  Color unselectedColor;

 private:
  Shared<IMenuManageMilitaryMenu> CreateManager() override;
};

}  // namespace Kolvane
