/*
 * Shows the crusade's standings, time left and rewards, and lets the player sacrifice for points.
 * AddTo() builds the hidden panel and fills the menu's references, which the manager then uses to
 * change texts and visibility. InitializeVolcanoMenu() fits the panel to one kind of crusade, and
 * RefreshMenu() copies the current state of the game into it. The rules of a sacrifice stay with
 * VolcanoSpecialEvent; the buttons here pass the tap on and refresh.
 */
#include "special_events/ui/crusade_menu.h"

#include "core/api/extension_methods.h"
#include "core/api/service_container.h"
#include "platform/base/format.h"
#include "special_events/ui/event_widgets.h"
#include "special_events/volcanic_crusade.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using Crusade = VolcanoSpecialEvent;

// Of both sections, so that their buttons stay where they are.
constexpr float kSectionHeight = 865;

class MenuManager_VolcanoEvent final : public IMenuManageVolcanoEvent {
 public:
  explicit MenuManager_VolcanoEvent(VolcanoEvent_Menu& menu) : menu_(menu) {}

  // Goes through all three kinds, so that a card left visible for another kind is hidden. For
  // Holy, the wisdom and supremacy cards disappear and just the holy one sets the title.
  void InitializeVolcanoMenu(CrusadeKind kind) override {
    Offer(kind == CrusadeKind::Wisdom, *menu_.TechnologyReward, "Crusade of Wisdom for Mt. Villetta");
    Offer(kind == CrusadeKind::Holy, *menu_.HolyReward, "Holy Crusade for Mt. Villetta");
    Offer(kind == CrusadeKind::Supremacy, *menu_.SupremacyReward, "Crusade of Supremacy for Mt. Villetta");
    RefreshMenu();
  }

  void RefreshMenu() override {
    // The dictionary holds the texts that Standing() registered, so a faction without a row there
    // isn't shown.
    for (const auto& [faction, text] : menu_.FactionPointsDictionary)
      text->SetText(ToText(FactionOf(faction).VolcanoEventPoints));
    // Visibility is the only sign that a sacrifice is possible, so it is worked out anew on each
    // refresh.
    menu_.SacrificePotatoesButton->SetVisible(Crusade::CanSacrificePotatoes());
    menu_.SacrificeDevButton->SetVisible(Crusade::CanSacrificeDevelopment());
    menu_.EventEndTimer->SetText(Extension_Methods::timeDescription(Crusade::VolcanoData().TimeLeft));
  }

  void SacrificePotatoesButton() override {
    Crusade::SacrificePotatoes();
    // A sacrifice can change both the points and whether another is possible, so both are shown
    // again at once.
    RefreshMenu();
  }

  void SacrificeDevelopmentButton() override {
    Crusade::SacrificeDevelopment();
    RefreshMenu();
  }

  void GoToRewards() override { Show(/*rewards=*/true); }
  void GoToInfo() override { Show(/*rewards=*/false); }

  void MenuEnable() override {
    menu_.panel->SetActive(true);
    // Each opening begins with the information section, even if the rewards were showing when the
    // menu was closed.
    GoToInfo();
    RefreshMenu();
  }

  void MenuDisable() override { menu_.panel->SetActive(false); }

 private:
  // The title is left alone for the kinds not chosen; otherwise the last call would always win.
  void Offer(bool chosen, Widget& reward, const char* title) {
    reward.SetVisible(chosen);
    if (chosen) menu_.CrusadeTitle->SetText(title);
  }

  void Show(bool rewards) {
    ShowSection(*menu_.sectionButtons, *menu_.EventInfoSection, *menu_.EventRewardsSection, rewards);
  }

  VolcanoEvent_Menu& menu_;
};

// Indexing the dictionary adds the faction's entry, which receives the row's text for
// RefreshMenu() to fill.
Node Standing(VolcanoEvent_Menu& menu, Factions faction) {
  return StatRow("factions/" + EnumName(faction), NameOfFaction(faction)).Into(menu.FactionPointsDictionary[faction]);
}

// Each button keeps its place while it is hidden, so that the other never moves under a tapping finger.
Node SacrificeSlot(std::string caption, const Node& button) {
  return Column(Caption(std::move(caption)), Column(button).MinHeight(120)).Gap(8);
}

Node InfoSection(VolcanoEvent_Menu& menu) {
  IMenuManageVolcanoEvent& manager = menu.Manager();
  // The player's row comes first and is added by hand, as the loop covers just the computer
  // factions.
  Node standings = Inset(Standing(menu, Factions::Russet)).Gap(6);
  for (Factions faction : kOriginalComputerFactions) standings.Add(Standing(menu, faction));
  // The 10 and 5 points are written out in this text, while the figures for the potato and
  // development sacrifices come from constants. A change to the former has to be repeated here.
  return Column(Label("The most points win. Every attack earns 10, and the volcano's holder gains 5 every 20 seconds."),
                standings,
                EvenRow(SacrificeSlot(Format("Sacrifice for +{0} Points", Crusade::kPotatoSacrificePoints),
                                      DangerButton(ToText(Crusade::kPotatoSacrifice), "icons/potato")
                                          .Name("Sacrifice Potatoes")
                                          .Into(menu.SacrificePotatoesButton)
                                          .OnTap(manager, &IMenuManageVolcanoEvent::SacrificePotatoesButton)),
                        SacrificeSlot(Format("Sacrifice for +{0} Points", Crusade::kDevelopmentSacrificePoints),
                                      DangerButton("1 Cap", "icons/development")
                                          .Name("Sacrifice Development")
                                          .Into(menu.SacrificeDevButton)
                                          .OnTap(manager, &IMenuManageVolcanoEvent::SacrificeDevelopmentButton))));
}

// The figures are plain text and grant nothing. In each card the colour tag opens in the first
// line and closes in the last, so a line added at either end must take the tag with it.
Node RewardsSection(VolcanoEvent_Menu& menu) {
  return Column(Picture("notifications/Volcano"),
                RewardCard("icons/research", "If we win",
                           {"<color=green>+15 Military Research Points", "+15 Stability Research Points",
                            "+15 Intatergence Research Points</color>"})
                    .Into(menu.TechnologyReward),
                RewardCard("icons/temple", "If we win",
                           {"<color=green>+40 Happiness", "+3 Happiness Regeneration",
                            "Divine Ordinance: -20% Sacrifice</color>"})
                    .Into(menu.HolyReward),
                RewardCard("icons/crown", "If we win",
                           {"<color=green>+450 Force Limit", "+35 Rivalry, if we have a rival",
                            "Overwhelming Absolutism: +25% Attack, +15% Health</color>"})
                    .Into(menu.SupremacyReward),
                RewardCard("icons/rivalry", "If another cultivar wins",
                           {"<color=red>It gains 20 research levels and 5000 potatoes</color>"}));
}

}  // namespace

VolcanoEvent_Menu& VolcanoEvent_Menu::AddTo(GameObject& scene) {
  auto& menu = AddObjectWith<VolcanoEvent_Menu>(scene);
  Panel("Volcanic Crusade", Heading().Into(menu.CrusadeTitle), Countdown().Into(menu.EventEndTimer),
        SectionButtons([&menu] { menu.Manager().GoToInfo(); }, [&menu] { menu.Manager().GoToRewards(); })
            .Into(menu.sectionButtons),
        InfoSection(menu).MinHeight(kSectionHeight).Into(menu.EventInfoSection),
        RewardsSection(menu).MinHeight(kSectionHeight).Into(menu.EventRewardsSection))
      .OnClose(menu, &MenuBase::DisableMenu)
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
  return menu;
}

Shared<IMenuManageVolcanoEvent> VolcanoEvent_Menu::CreateManager() {
  return MakeShared<MenuManager_VolcanoEvent>(*this);
}

}  // namespace Kolvane
