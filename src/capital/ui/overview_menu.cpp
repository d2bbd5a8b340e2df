/*
 * Builds the overview page and switches between its three tabs. Opening the page shows the Realm
 * tab and then raises the cover with the canvas; a tap on a tab button goes through the same
 * ShowTab, which hides the other tabs, enables the chosen one and recolours the buttons. The tab
 * objects must exist before the page is laid out, since its nodes are bound to them.
 */
#include "capital/ui/overview_menu.h"

#include "capital/ui/player_info_menu.h"
#include "capital/ui/player_modifier_menu.h"
#include "capital/ui/victory_info_menu.h"
#include "core/api/menu_cover.h"
#include "core/api/service_container.h"
#include "core/api/tutorial_helper.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class MenuManager_Overview final : public IMenuManageOverview {
 public:
  explicit MenuManager_Overview(Overview_Menu& menu) : menu_(menu) {}

  void MenuEnable() override {
    // The page starts on the Realm tab whichever tab was open when it was last closed, and that
    // tab's figures are written before the cover opens.
    menu_.ShowTab(*menu_.PlayerInfoMenu, *menu_.playerInfoButton);
    cover_.Open(menu_.InfoCanvas);
  }
  void MenuDisable() override { cover_.Close(); }

 private:
  Overview_Menu& menu_;
  FullScreenCover cover_;
};

// The handler captures the menu's Ref by reference, because Into fills it only after the handler
// is made. A copy taken here would date from before the button was bound.
Node TabOpener(Overview_Menu& menu, std::string label, MenuBase& tab, Ref<Widget>& button) {
  return TabButton(std::move(label)).OnTap([&menu, &tab, &button] { menu.ShowTab(tab, *button); }).Into(button);
}

}  // namespace

Shared<IMenuManageOverview> Overview_Menu::CreateManager() { return MakeShared<MenuManager_Overview>(*this); }

void Overview_Menu::EnableMenu() {
  if (!RefusedByTutorial()) Menu::EnableMenu();
}

void Overview_Menu::ShowTab(MenuBase& tab, Widget& button) {
  // Tabs are told apart by address. Tapping the open tab enables it again, which makes the Realm
  // and Modifiers tabs write their contents afresh.
  for (MenuBase* other : std::array<MenuBase*, 3>{&*PlayerInfoMenu, &*PlayerModifierMenu, &*VictoryInfoMenu}) {
    if (other != &tab) other->DisableMenu();
  }
  tab.EnableMenu();
  SwitchButtonColor(button);
}

// The chosen button is coloured last, since the loop gives the deactivated colour to all three,
// itself included.
void Overview_Menu::SwitchButtonColor(Widget& buttonImage) {
  for (const Ref<Widget>& button : {playerInfoButton, playerModifierButton, victoryButton}) {
    button->SetColor(buttonDeactivatedColor);
  }
  buttonImage.SetColor(buttonActivatedColor);
}

void BuildOverviewPage(Overview_Menu& menu) {
  menu.buttonActivatedColor = Palette::kTabOn;
  menu.buttonDeactivatedColor = Palette::kTabOff;
  menu.PlayerInfoMenu = AddObjectWith<Player_Info_Menu>(menu.object());
  menu.PlayerModifierMenu = AddObjectWith<Player_Modifier_Menu>(menu.object());
  menu.VictoryInfoMenu = AddObjectWith<VictoryInfo_Menu>(menu.object());
  Page("Overview",
       EvenRow(TabOpener(menu, "Realm", *menu.PlayerInfoMenu, menu.playerInfoButton),
               TabOpener(menu, "Modifiers", *menu.PlayerModifierMenu, menu.playerModifierButton),
               TabOpener(menu, "Victory", *menu.VictoryInfoMenu, menu.victoryButton))
           .Gap(12),
       PlayerInfoTab(*menu.PlayerInfoMenu), PlayerModifierTab(*menu.PlayerModifierMenu),
       VictoryInfoTab(*menu.VictoryInfoMenu))
      .OnClose(menu, &Overview_Menu::DisableMenu)
      .Into(menu.InfoCanvas)
      .Hidden()
      .Build(menu);
}

}  // namespace Kolvane
