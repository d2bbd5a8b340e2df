#include "core/api/menu.h"

#include "capital/api/assassination.h"
#include "core/api/game_state.h"
#include "core/api/hud.h"
#include "core/api/menu_cover.h"
#include "core/api/service_container.h"
#include "map/api/map_views.h"
#include "platform/scene/scenes.h"
#include "support/campaign_test.h"

namespace Kolvane {
namespace {

class AwesomeManager final : public IMenuManager {
 public:
  void MenuEnable() override {
    cover.Open();
    for (const Ref<MenuBase>& menu : subMenus) menu->EnableMenu();
  }

  void MenuDisable() override {
    for (const Ref<MenuBase>& menu : subMenus) menu->DisableMenu();
    cover.Close();
  }

  FullScreenCover cover;
  std::vector<Ref<MenuBase>> subMenus;
};

class AwesomeMenu final : public Menu<AwesomeManager> {
  Shared<AwesomeManager> CreateManager() override { return MakeShared<AwesomeManager>(); }
};

class MenuTest : public CampaignTest {
 protected:
  static AwesomeMenu& NewMenu() { return AddObjectWith<AwesomeMenu>(Scenes::ActiveRoot()); }
  static int OpenMenus() { return GetController<IMenuController>().OpenMenuCount(); }

  // What the covers have taken from the game.
  static std::string Taken() {
    std::string taken = Time::IsPaused() ? "time " : "";
    if (!GetSystem<IManageAssassinationAttempt>().AssassinationAppropriate()) taken += "assassins ";
    if (!MainInterface().activeSelf()) taken += "interface ";
    if (!HudSlotObject(HudSlot::Military).activeInHierarchy()) taken += "buttons ";
    if (GetSystem<IMapGraphicSystem>().MapHeld()) taken += "map ";
    if (GetSystem<IMapGraphicSystem>().MenuOverlay()) taken += "graphics ";
    return taken;
  }
};

TEST_F(MenuTest, TheBackKeyClosesTheTopMenuWithItsSubMenus) {
  AwesomeMenu& first = NewMenu();
  AwesomeMenu& parent = NewMenu();
  parent.Manager().subMenus = {NewMenu(), NewMenu()};
  first.EnableMenu();
  first.EnableMenu();
  parent.EnableMenu();
  EXPECT_EQ(OpenMenus(), 4);

  game.Back();
  EXPECT_EQ(OpenMenus(), 1);
  EXPECT_TRUE(first.Manager().cover.IsOpen());
  game.Back();
  game.Back();
  EXPECT_EQ(OpenMenus(), 0);
  EXPECT_EQ(Taken(), "");
}

TEST_F(MenuTest, TheGameGetsEachThingBackFromTheLastCoverThatTookIt) {
  PanelCover panel;
  FullScreenCover one, another;
  panel.Open();
  EXPECT_EQ(Taken(), "buttons map ");
  one.Open();
  another.Open();
  one.Close();
  one.Close();
  EXPECT_EQ(Taken(), "time assassins interface buttons map graphics ");
  another.Close();
  EXPECT_EQ(Taken(), "buttons map ");
  panel.Close();
  EXPECT_EQ(Taken(), "");
}

TEST_F(MenuTest, AMenuLeftOpenGoesWithItsScene) {
  NewMenu().EnableMenu();
  Reload();
  EXPECT_EQ(OpenMenus(), 0);
  AwesomeMenu& menu = NewMenu();
  menu.EnableMenu();
  game.Back();
  EXPECT_EQ(Taken(), "");
}

}  // namespace
}  // namespace Kolvane
