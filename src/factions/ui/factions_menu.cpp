/*
 * Builds the factions menu and keeps its parts on the same faction. A tap on a tab goes through
 * Factions_Menu to the manager's switchFactions, which redraws the leader card, passes the faction
 * to both sections and recolours the tabs. The player's own alignment and rivalry are separate
 * pages that the manager opens and closes over this one. OnFrame watches the count of open menus
 * to redraw after another page has closed.
 */
#include "factions/ui/factions_menu.h"

#include "ai/api/diplomacy.h"
#include "core/api/data_handler.h"
#include "core/api/faction_descriptions.h"
#include "core/api/hud.h"
#include "core/api/menu_cover.h"
#include "core/api/service_container.h"
#include "core/api/tutorial_helper.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_menus.h"
#include "factions/ui/alignment_menu.h"
#include "factions/ui/faction_sections.h"
#include "factions/ui/faction_widgets.h"
#include "factions/ui/rivalry_menu.h"
#include "notifications/api/reminders.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/figure_view.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr float kTallestLeader = 640;
constexpr float kLeaderReach = 2.7f;  // world units across, from the end of an arm to the tip of a flag

class MenuManager_Factions final : public IMenuManageFactions {
 public:
  explicit MenuManager_Factions(Factions_Menu& menu) : menu_(menu) {}

  // The cover opens first, because switchFactions does nothing until it is open. The sections
  // reopen on the faction they remember, and the tabs keep the colours of the last switch, so
  // neither needs the faction here. Closing the relation pages last makes the menu start on the
  // faction view.
  void MenuEnable() override {
    cover_.Open(menu_.PrimaryPanel);
    Log::Info("faction menu setactive");
    UpdateObject(currentFaction_);
    menu_.RebelMenuSection->EnableMenu();
    menu_.FactionModifiersSection->EnableMenu();
    CloseRelationPages();
  }

  void MenuDisable() override {
    menu_.RebelMenuSection->DisableMenu();
    menu_.FactionModifiersSection->DisableMenu();
    CloseRelationPages();
    cover_.Close();
  }

  Factions CurrentFaction() const override { return currentFaction_; }

  // Redraws only the leader card and the relation buttons. The sections and the tabs are left to
  // switchFactions, so a call to this alone with another faction would leave them on the old one.
  void UpdateObject(Factions faction) override {
    currentFaction_ = faction;
    const IStoreFactionDescriptions& descriptions = FactionDescriptions();
    ShowOnly(menu_.factionLeaderObjects, faction);
    ShowInFactionColor(*menu_.leaderName, descriptions.LeaderName(faction), faction);
    menu_.rivalImage->SetPicture(descriptions.Banner(FactionOf(faction).Rival));
    menu_.alignmentImage->SetPicture(descriptions.Banner(FactionOf(faction).Alignment));
    menu_.ChooseRelationsButtons->SetActive(GetData<FactionOverarchingData>().RivalriesChosen());
  }

  void switchFactions(Factions faction) override {
    // An open cover is what counts as an open menu here.
    if (!cover_.IsOpen()) return;
    UpdateObject(faction);
    menu_.RebelMenuSection->Manager().UpdateObject(faction);
    menu_.FactionModifiersSection->Manager().UpdateObject(faction);
    // Tabs are matched by number: for the faction numbered 2, buttonImages[2] gets the selected
    // colour and the others the unselected one. This holds only while FactionTabs adds the tabs in
    // the order of the enum's numbers.
    for (int tab = 0; tab < Count(menu_.buttonImages); ++tab) {
      menu_.buttonImages[tab]->SetColor(tab == ToInt(faction) ? menu_.selectedButtonColor
                                                              : menu_.unselectedButtonColor);
    }
  }

  // Both pages are closed before one is opened, so the two are never left open together. A number
  // that is neither of the two constants just closes them. The preference is written on each call,
  // whichever page was asked for.
  void switchPanel(int panel) override {
    CloseRelationPages();
    UpdateObject(currentFaction_);
    if (panel == kAlignmentPanel) menu_.PlayerAlignmentMenu->EnableMenu();
    if (panel == kRivalryPanel) menu_.PlayerRivalryMenu->EnableMenu();
    Preferences::SetInt("rivalTutorialDone", 1);
  }

  void EnableDiplomacyMenu() override { OpenDiplomacyMenu(currentFaction_); }

 private:
  // Called without asking whether a page is open, even while the menu is only just opening, so
  // DisableMenu has to cope with a page that is already closed.
  void CloseRelationPages() {
    menu_.PlayerAlignmentMenu->DisableMenu();
    menu_.PlayerRivalryMenu->DisableMenu();
  }

  Factions_Menu& menu_;
  FullScreenCover cover_;
  // Kept while the menu is closed, so that it reopens on the faction last looked at.
  Factions currentFaction_ = Factions::Red;
};

Node FactionTabs(Factions_Menu& menu) {
  Node tabs = Grid(3).Gap(12);
  for (Factions faction : kOriginalComputerFactions) {
    // The tint marks the starting faction, since opening the menu does not colour the tabs. Into
    // appends to buttonImages, which gives each tab its index.
    tabs.Add(SecondaryButton(NameOfFaction(faction), "factions/" + EnumName(faction))
                 .FontSize(36)
                 .Padding(12, 12, 12, 20)
                 .MinHeight(Palette::kTarget + 8)
                 .Tint(faction == Factions::Red ? menu.selectedButtonColor : menu.unselectedButtonColor)
                 .Into(menu.buttonImages)
                 .OnTap(menu, &Factions_Menu::switchFactions, faction));
  }
  return tabs;
}

Node RelationBanner(std::string caption, Ref<Image>& banner) {
  return Column(Picture().Size(140, 210).Into(banner), Caption(std::move(caption)))
      .Align(Alignment::Center)
      .Gap(4)
      .Width(220);
}

// The leader stands taller on a tall screen, sharing its room with the list of attitudes, but only so big that a
// leader's weapon or flag stays clear of the banners and their captions. Weapons are held out to the right, so the
// leader stands left of the middle.
Node LeaderCard(Factions_Menu& menu) {
  // The calls that follow replace what LeaderFigures has set: the fixed height of 320 gives way to
  // one that grows between 320 and kTallestLeader.
  const Node leader = LeaderFigures(menu.factionLeaderObjects, 320)
                          .Set<FigureView>([](FigureView& view) {
                            view.unitsWide = kLeaderReach;
                            view.origin.x = 0.42f;
                          })
                          .Height(Layout::kAuto)
                          .MinHeight(320)
                          .MaxHeight(kTallestLeader)
                          .AlignSelf(Alignment::Stretch)
                          .Grow();
  return Card(Row(RelationBanner("Their ally", menu.alignmentImage), leader,
                  RelationBanner("Their rival", menu.rivalImage))
                  .Grow(),
              OutlinedLabel("", 52).Lines(1).Into(menu.leaderName))
      .Name("Leader Card")
      .Gap(0)
      .Grow();
}

Node RelationButton(Factions_Menu& menu, std::string label, std::string icon, Reminders reminder, int panel) {
  // The panel number is bound to the button and comes back as the argument of switchPanel.
  return SecondaryButton(std::move(label), std::move(icon))
      .Add(ReminderBadge(reminder))
      .OnTap(menu, &Factions_Menu::switchPanel, panel);
}

Node FactionsPage(Factions_Menu& menu) {
  const Node relations = EvenRow(RelationButton(menu, "Our Alignment", "icons/alignment", Reminders::ViewAlignment,
                                                IMenuManageFactions::kAlignmentPanel),
                                 RelationButton(menu, "Our Rivalry", "icons/rivalry", Reminders::ViewRival,
                                                IMenuManageFactions::kRivalryPanel))
                             .Into(menu.ChooseRelationsButtons);
  // Describe is called on both sections here, so they must exist by now.
  return Page("Factions", FactionTabs(menu), LeaderCard(menu), menu.RebelMenuSection->Describe(),
              menu.FactionModifiersSection->Describe(),
              PrimaryButton("Diplomacy", "icons/diplomacy").OnTap(menu, &Factions_Menu::enableDiplomacyMenu), relations)
      .OnClose(menu, &Factions_Menu::DisableMenu)
      .Into(menu.PrimaryPanel)
      .Hidden();
}

}  // namespace

Factions_Menu& Factions_Menu::AddTo(GameObject& scene) {
  auto& menu = AddObjectWith<Factions_Menu>(scene);
  // The sections come before the page, which takes their Nodes, and sit on this menu's own object.
  // The two relation pages belong to the scene, but have to be there before the menu is first
  // opened, since MenuEnable closes them.
  menu.RebelMenuSection = AddObjectWith<Menu_Rebel>(menu.object());
  menu.FactionModifiersSection = AddObjectWith<Menu_FactionModifier>(menu.object());
  FactionsPage(menu).Build(menu);
  menu.PlayerAlignmentMenu = Menu_PlayerAlignment::AddTo(scene);
  menu.PlayerRivalryMenu = Menu_PlayerRivalry::AddTo(scene);
  AddToHud(HudSlot::Factions,
           TileButton("icons/factions", "Factions").Add(ReminderBadge(Reminders::Factions)).OnTap(OpenFactionsMenu));
  return menu;
}

// Refused here, so that a refusal leaves nothing on the stack of open menus.
void Factions_Menu::EnableMenu() {
  if (!RefusedByTutorial(&ITutorialHelper::MenuFactionAccess)) Menu::EnableMenu();
}

// What was done on a page above this one, such as a gift or a reform, shows as soon as that page closes.
void Factions_Menu::OnFrame() {
  // While the menu is closed the count is not updated, so an old count can at most cause one
  // needless redraw after it reopens.
  if (!PrimaryPanel->activeSelf()) return;
  // Say the count is 1 with only this menu open. A page opening above makes it 2, which is merely
  // stored. When that page closes, before is 2 and the count 1, so the faction is drawn again.
  const int before = std::exchange(openMenus_, GetController<IMenuController>().OpenMenuCount());
  // Goes through switchFactions and not UpdateObject, so that the sections are refreshed too.
  if (openMenus_ < before) switchFactions(Manager().CurrentFaction());
}

Shared<IMenuManageFactions> Factions_Menu::CreateManager() { return MakeShared<MenuManager_Factions>(*this); }

// The result is used unchecked, so AddTo must have run in the scene before this is called.
void OpenFactionsMenu() { Scenes::FindComponent<Factions_Menu>()->EnableMenu(); }

}  // namespace Kolvane
