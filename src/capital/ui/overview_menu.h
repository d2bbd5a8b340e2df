#pragma once

#include "core/api/menu.h"
#include "platform/base/color.h"

namespace Kolvane {

class Player_Info_Menu;
class Player_Modifier_Menu;
class VictoryInfo_Menu;
class Widget;

// In the overview's charts. The Russets' own colour is as dark as a chart's rim, and a lighter brown is Fingerling's.
inline constexpr Color kPlayersChartColor = Color::FromRgb(0x6f4c33);

class IMenuManageOverview : public IMenuManager {};

// The page with the three tabs that sum up the campaign. It only reads.
class Overview_Menu final : public Menu<IMenuManageOverview> {
 public:
  // A tutorial refuses it, and then it stays off the menu stack.
  void EnableMenu() override;
  // Shows this tab and hides the other two.
  void ShowTab(MenuBase& tab, Widget& button);
  void SwitchButtonColor(Widget& buttonImage);

  Ref<GameObject> InfoCanvas;
  Ref<Player_Info_Menu> PlayerInfoMenu;
  Ref<Player_Modifier_Menu> PlayerModifierMenu;
  Ref<VictoryInfo_Menu> VictoryInfoMenu;
  Ref<Widget> playerInfoButton, playerModifierButton, victoryButton;
  Color buttonActivatedColor, buttonDeactivatedColor;

 private:
  Shared<IMenuManageOverview> CreateManager() override;
};

// A tab of the overview. It is never on the menu stack, so that the back key closes the whole page.
template <class T>
class OverviewTab : public Menu<T> {
 public:
  void EnableMenu() final { this->Manager().MenuEnable(); }
  void DisableMenu() final { this->Manager().MenuDisable(); }
};

// Builds the page and its three tabs.
void BuildOverviewPage(Overview_Menu& menu);

}  // namespace Kolvane
