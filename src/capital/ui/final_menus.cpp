#include "capital/ui/final_menus.h"

#include "capital/scoring.h"
#include "core/api/back_key.h"
#include "core/api/data_handler.h"
#include "core/api/game_state.h"
#include "core/api/world_data.h"
#include "menu/api/profile.h"
#include "platform/animation/animator.h"
#include "platform/animation/curves.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/data/data_value.h"
#include "platform/scene/scenes.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr float kStoryWidth = 1000;  // the page's content on the narrowest screen

void TellStory(FinalPage& page, Text& title, std::string_view outcome, const std::string& type) {
  const DataValue story = LoadToml("data/endings.toml")[outcome][type];
  if (!story) return;
  title.SetText(story["title"].Text());
  page.NarrationText->SetText(story["narration"].Text());
}

// A campaign whose prize has been paid earns nothing more when it ends again: one continued from a save that came
// back into reach after the launch that finished its award, or that a folder which may only be read kept.
std::string PrestigeText(bool win) {
  if (CampaignWasPaid(GetData<WorldData>().campaignId)) return "Prestige paid already";
  return Format("+{0} Prestige", GetSystem<IManageVictoryOptions>().ResultingPrestige(win));
}

void ShowFigures(FinalPage& page, bool win) {
  page.PrestigeCountText->SetText(PrestigeText(win));
  page.daysCount->SetText(ToText(DataReference::Day()));
  page.pointsCount->SetText(ToText(ScoreOf(Factions::Russet)));
}

void LeaveCampaign() {
  GetController<IGameStateController>().SetCurrentGameState(GameStates::MainMenu);
  Scenes::Load(kMainMenuScene);
}

class DefeatMenuManager final : public IMenuManageDefeatFinalMenu {
 public:
  explicit DefeatMenuManager(Final_Defeat_Menu& menu) : menu_(menu) {}

  void MenuEnable() override { menu_.MenuCanvas->SetActive(true); }
  void MenuDisable() override { LeaveCampaign(); }

  void DefeatSetUp(DefeatTypes Type) override {
    TellStory(menu_, *menu_.DefeatReasonText, "defeat", EnumName(Type));
    ShowFigures(menu_, /*win=*/false);
    MenuEnable();
  }

 private:
  Final_Defeat_Menu& menu_;
};

class VictoryMenuManager final : public IMenuManageVictoryFinalMenu {
 public:
  explicit VictoryMenuManager(Final_Victory_Menu& menu) : menu_(menu) {}

  void MenuEnable() override { menu_.MenuCanvas->SetActive(true); }
  void MenuDisable() override { LeaveCampaign(); }

  void SetUpGameWin(WinTypes Type) override {
    TellStory(menu_, *menu_.VictoryReasonText, "victory", EnumName(Type));
    AwardStars();
    menu_.TitleScreen->SetPicture(menu_.VictoryScreens.at(ToInt(Type)));
    ShowFigures(menu_, /*win=*/true);
    MenuEnable();
  }

 private:
  // Each star is judged by itself.
  void AwardStars() {
    const StarThresholds& thresholds = StarThresholdsOf(CampaignMode());
    for (int i = 0; i < Count(thresholds); ++i) {
      Image& star = *menu_.starImages.at(i);
      star.SetPicture(ScoreOf(Factions::Russet) >= thresholds[i] ? menu_.star : menu_.noStar);
      star.object().GetComponent<Animator>()->SetTrigger("reset");
    }
  }

  Final_Victory_Menu& menu_;
};

// The stars pop up one after another.
Node Star(Final_Victory_Menu& menu, int index) {
  return Icon("", index == 1 ? 190 : 150).Into(menu.starImages).With<Animator>([index](Animator& animator) {
    const auto pop = [&star = animator.object(), begin = 0.25f * static_cast<float>(index)](float t) {
      star.SetLocalScale(EaseOutBack(Stretch(t, begin, begin + 0.5f)));
    };
    animator.unscaledTime = true;
    animator.AddState({.name = "Pop", .seconds = 0.9f, .pose = pop}).OnTrigger("reset", "Pop");
  });
}

// A tall screen's room goes mostly to the picture, which shows more of its sky and ground; the rest parts the story
// from the figures.
Node Scene(std::string picture) { return GrowingScene(std::move(picture)).Grow(8); }

// The page keeps to the width of a narrow screen's. On a wide one the picture would otherwise grow as wide as the page,
// and so as high, and crowd the story and the figures until the page scrolled, the picture cut to a strip. Its one
// button is the back key's too: the page stands in front of whatever panel was open when the campaign ended, and the
// key must not close that panel behind it.
Node Story(const std::vector<Node>& heading, MenuBase& menu, FinalPage& page, BackKeyCard& card) {
  return Column(heading, Label().Into(page.NarrationText), Spacer(),
                Card(StatRow("icons/calendar", "Days").Into(page.daysCount),
                     StatRow("icons/victory_points", "Victory Points").Into(page.pointsCount), Divider(),
                     Row(Icon("icons/prestige", 80), Title().Tint(Palette::kGain).Into(page.PrestigeCountText))),
                PrimaryButton("Main Menu").OnTap(menu, &MenuBase::DisableMenu).Into(card.closer))
      .Gap(24)
      .MaxWidth(kStoryWidth)
      .AlignSelf(Alignment::Center)
      .Grow();
}

void BuildPage(std::string title, MenuBase& menu, FinalPage& page, const std::vector<Node>& heading) {
  auto& card = menu.object().AddComponent<BackKeyCard>();
  Page(std::move(title), Story(heading, menu, page, card))
      .Layer(UiLayer::Endgame)
      .Into(page.MenuCanvas)
      .Hidden()
      .Build(menu);
}

}  // namespace

Shared<IMenuManageDefeatFinalMenu> Final_Defeat_Menu::CreateManager() { return MakeShared<DefeatMenuManager>(*this); }

Shared<IMenuManageVictoryFinalMenu> Final_Victory_Menu::CreateManager() {
  return MakeShared<VictoryMenuManager>(*this);
}

void BuildDefeatPage(Final_Defeat_Menu& menu) {
  BuildPage("Defeat", menu, menu,
            {Scene("endings/defeat"), Title().FontSize(64).Tint(Palette::kLoss).Into(menu.DefeatReasonText)});
}

void BuildVictoryPage(Final_Victory_Menu& menu) {
  for (const WinTypes type : EnumValues<WinTypes>()) menu.VictoryScreens.push_back("endings/" + EnumName(type));
  menu.star = "icons/star";
  menu.noStar = "icons/star_empty";
  BuildPage("Victory", menu, menu,
            {Scene(menu.VictoryScreens.front()).Into(menu.TitleScreen),
             Row(Star(menu, 0), Star(menu, 1), Star(menu, 2)), Title().FontSize(64).Into(menu.VictoryReasonText)});
}

}  // namespace Kolvane
