#pragma once

#include <string>

#include "core/api/menu.h"
#include "core/api/service_container.h"
#include "theme/palette.h"

namespace Kolvane {

class Text;
class Widget;

// One of the screens between the main menu's two bars. It stays off the menu stack, since one of them always shows and
// the back key must not close it.
template <class T>
class TabMenu : public Menu<T> {
 public:
  void EnableMenu() final { this->Manager().MenuEnable(); }
  void DisableMenu() final { this->Manager().MenuDisable(); }
};

class IMainMenuManagementSystem : public ISystemService {
 public:
  // "SKILLS_MENU" or "POTATOCUSTOMIZATION_MENU", in either case. Any other name is the world screen.
  virtual void SwitchMenu(const std::string& menuToSwitchTo) = 0;
  virtual void ChangeMenuTitleText(const std::string& Title) = 0;
};

class MainMenuManagementContainer final : public SystemContainer<IMainMenuManagementSystem> {
 public:
  void SwitchMenu(const std::string& menuToSwitchTo) { ReturnService().SwitchMenu(menuToSwitchTo); }
  void ChangeMenuTitleText(const std::string& Title) { ReturnService().ChangeMenuTitleText(Title); }

  Ref<Text> OptionalMenuText;
  Ref<Widget> guideButton, skillsButton, worldButton, customizationButton;
  Color buttonSelectedColor = Palette::kRusset;
  Ref<MenuBase> worldMenu, potatoCustomizationMenu, skillsMenu;

  Ref<GameObject> frame;    // the whole screen
  Ref<GameObject> screens;  // the room between the bars

 private:
  Shared<IMainMenuManagementSystem> CreateNewSystem() override;
};

// The two bars: title, settings and currencies above, and the tabs below.
MainMenuManagementContainer& InstallMenuFrame(GameObject& scene);

}  // namespace Kolvane
