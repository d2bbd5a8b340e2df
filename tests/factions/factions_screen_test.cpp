
#include "factions/api/faction_data.h"
#include "factions/ui/faction_sections.h"
#include "factions/ui/factions_menu.h"
#include "notifications/api/event_effects.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_tree.h"
#include "playtest/campaign.h"
#include "support/game_test.h"
#include "support/screenshot.h"

namespace Kolvane {
namespace {

class FactionsScreen : public GameTest, public testing::WithParamInterface<WindowSize> {
 protected:
  FactionsScreen() : GameTest({.size = GetParam()}) {}
  void SetUp() override { StartCampaign(game); }

  static Factions_Menu& Menu() { return *Scenes::FindComponent<Factions_Menu>(); }

  // The pixels of the banners and their captions that the shown leader changes.
  int LeaderOverBanners() {
    const Ref<GameObject> leader = Menu().factionLeaderObjects.at(Menu().Manager().CurrentFaction());
    const Screenshot with(game);
    leader->SetActive(false);
    const Screenshot without(game);
    leader->SetActive(true);
    const float pixels = static_cast<float>(GetParam().width) / Screen::size().x;
    int changed = 0;
    for (const Ref<Image>& banner : {Menu().alignmentImage, Menu().rivalImage}) {
      const Rect area = WidgetTree::Parent(*banner)->screenRect();
      for (int y = static_cast<int>(area.y * pixels); y < static_cast<int>(area.yMax() * pixels); ++y) {
        for (int x = static_cast<int>(area.x * pixels); x < static_cast<int>(area.xMax() * pixels); ++x)
          changed += !with.SameAt(without, x, y);
      }
    }
    return changed;
  }

  // The rows of the list of modifiers that show only in part while it is scrolled to its top.
  static std::vector<std::string> RowsCutAtRest() {
    auto& list = dynamic_cast<ScrollView&>(*Menu().FactionModifiersSection->effectListTransform);
    list.ScrollToTop();
    const Rect window = list.screenRect();
    std::vector<std::string> cut;
    for (const std::unique_ptr<GameObject>& child : list.object().childList()) {
      const Ref<Widget> row = child->activeSelf() ? child->GetComponent<Widget>() : nullptr;
      if (!row || !row->visible()) continue;
      const Rect shown = row->screenRect().Intersection(window);
      if (!shown.IsEmpty() && shown.height < row->screenRect().height - 1) cut.push_back(child->name());
    }
    return cut;
  }

  void Open(Factions faction) {
    game.Tap("Factions");
    game.Tap(NameOfFaction(faction));
    game.Wait(0.5);
  }
};

// However tall or wide the screen, no leader's weapon or flag reaches over the banners of the faction's ally and rival.
TEST_P(FactionsScreen, EachLeaderStaysClearOfTheBanners) {
  Open(Factions::Red);
  for (Factions faction : kOriginalComputerFactions) {
    game.Tap(NameOfFaction(faction));
    game.Wait(0.5);
    EXPECT_EQ(LeaderOverBanners(), 0) << NameOfFaction(faction);
  }
}

// The list of a faction's modifiers, short at the start and long later, shows whole rows until it is scrolled.
TEST_P(FactionsScreen, TheListOfModifiersEndsOnAWholeRow) {
  Open(Factions::Fingerling);
  EXPECT_EQ(RowsCutAtRest(), std::vector<std::string>());
  game.Tap("Close");
  FactionData& green = FactionOf(Factions::Green);
  green.Rival = Factions::White;
  green.Alignment = Factions::Fingerling;
  for (const char* name : {"Garrisons", "Old Grudge", "Hard Winter", "Iron Picks", "Long March"}) {
    AddFactionModifier(Factions::Green, name, ModifierImages::HP, {{FactionModifierEffects::AllHP, 0.08}});
    Open(Factions::Green);
    EXPECT_EQ(RowsCutAtRest(), std::vector<std::string>()) << name;
    game.Tap("Close");
  }
}

// The tallest, the usual and the widest phones, and the ratios between.
INSTANTIATE_TEST_SUITE_P(Sizes, FactionsScreen,
                         testing::Values(WindowSize{540, 1260}, WindowSize{540, 1140}, WindowSize{540, 960},
                                         WindowSize{720, 960}, WindowSize{640, 960}));

}  // namespace
}  // namespace Kolvane
