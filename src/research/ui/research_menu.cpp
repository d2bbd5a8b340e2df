/*
 * Builds the research screen and controls which of the three trees is visible. `BuildWidgets`
 * fills the arrays of trees, tabs and point displays, each indexed by `ResearchTree`, and
 * `ResearchMenuManagement` works on those arrays, so the widgets must exist before the menu is
 * opened. Taps arrive at `Research_Menu`, which passes them on to its manager or to
 * `IResearchMaster`.
 */
#include "research/ui/research_menu.h"

#include "core/api/audio_helper.h"
#include "core/api/menu_cover.h"
#include "core/api/tutorial_helper.h"
#include "factions/api/faction_menus.h"
#include "platform/base/format.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "research/research_trees.h"
#include "research/ui/research_displayer.h"
#include "research/ui/research_info.h"
#include "research/ui/tree_looks.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Keeps a plain reference to the menu and so must not outlive it. The shown tree is remembered
// here from one opening to the next.
class ResearchMenuManagement final : public IMenuManageResearch {
 public:
  explicit ResearchMenuManagement(Research_Menu& menu) : menu_(menu) {}

  void MenuEnable() override {
    cover_.Open(menu_.researchPanelGroup);
    // Goes through the full switch even though the tree is the same as last time, which scrolls it
    // back to the top and closes a sheet left open.
    switchTreePanel(shown_);
    updatePoints();
    menu_.mTree->ShowGeneration();
    Sounds().PlayUISound("research_bubbling");
  }

  void MenuDisable() override {
    cover_.Close();
    GetSystem<IResearchMaster>().infoOff();
  }

  void switchTreePanel(ResearchTree pan) override {
    shown_ = pan;
    // Switches every panel and tab, not just the old and the new one, so exactly one is on
    // whatever the state was before.
    for (ResearchTree tree : EnumValues<ResearchTree>()) {
      menu_.trees.at(ToInt(tree))->object().SetActive(tree == pan);
      menu_.tabButtons.at(ToInt(tree))->SetColor(tree == pan ? Palette::kTabOn : Palette::kTabOff);
    }
    menu_.trees.at(ToInt(pan))->object().GetComponent<ScrollView>()->ScrollToTop();
    menu_.background->SetColor(LooksOf(pan).tint);
    GetSystem<IResearchMaster>().infoOff();
  }

  void updatePoints() override {
    // Hidden trees are repainted too. `switchTreePanel` does not do it, so a tab would otherwise
    // open with outdated buttons.
    for (const Ref<Research_Manager>& tree : menu_.trees) {
      menu_.pointDisplays.at(ToInt(tree->tree()))->SetText(ToText(tree->points()));
      tree->display().ReloadVisuals();
    }
  }

 private:
  Research_Menu& menu_;
  FullScreenCover cover_;
  ResearchTree shown_ = ResearchTree::Military;
};

// The display fills it when the research service starts.
template <class Manager>
Node TreePanel(ResearchTree tree, Research_Menu& menu) {
  return Scroll(Stack().Name("Nodes")).Name(Format("{0} Tree", tree)).Grow().Then([tree, &menu](Widget& panel) {
    auto& display = panel.object().AddComponent<Research_Displayer>();
    // One manager component, stored twice: in the menu's array for the tabs and points, and in the
    // display that draws its tree.
    display.researchManager = menu.trees.at(ToInt(tree)) = panel.object().AddComponent<Manager>();
    display.content = Node::Part(panel, "Nodes");
    display.infoPanel = menu.infoPanel;
  });
}

}  // namespace

Shared<IMenuManageResearch> Research_Menu::CreateManager() { return MakeShared<ResearchMenuManagement>(*this); }

void Research_Menu::EnableMenu() {
  // When the tutorial refuses, the base class is not called and the menu stays as it is.
  if (!RefusedByTutorial(&ITutorialHelper::MenuResearchAccess)) Menu::EnableMenu();
}

void Research_Menu::DisableTechnologyInfo() { GetSystem<IResearchMaster>().infoOff(); }

void Research_Menu::ResearchSelectedItem() {
  // The purchase comes first, so that the refresh below shows the points and buttons as it left
  // them.
  GetSystem<IResearchMaster>().unlockSkill();
  Manager().updatePoints();
}

// Both the tab and the count below it are stored under the tree's index, where `switchTreePanel`
// and `updatePoints` look for them.
Node Research_Menu::TabFor(ResearchTree tree) {
  const TreeLooks& looks = LooksOf(tree);
  return Column(TabButton(EnumName(tree))
                    .Add(ReminderBadge(looks.badge))
                    .Into(tabButtons.at(ToInt(tree)))
                    .OnTap(*this, &Research_Menu::switchTreePanel, tree),
                StatPill(looks.costIcon).Name(Format("{0} Points", tree)).Into(pointDisplays.at(ToInt(tree))))
      .Gap(12);
}

void Research_Menu::BuildWidgets() {
  // Has to come before the page, because `TreePanel` hands this reference to each display.
  infoPanel = Research_Info::BuildUnder(object(), *this);
  Ref<Text> generation;
  const Node footer =
      EvenRow(Well(StatRow("icons/helmet", "Generation").Into(generation)).Padding(24, 10).Justify(Alignment::Center),
              GoldButton("Policies", "icons/policy").OnTap(OpenPolicyMenu));
  // The page starts with the tint of the Military tree, which is also the manager's first
  // `shown_`.
  Page("Research",
       EvenRow(TabFor(ResearchTree::Military), TabFor(ResearchTree::Stability), TabFor(ResearchTree::Intatergence)),
       TreePanel<Military_Tree>(ResearchTree::Military, *this),
       TreePanel<Stability_Tree>(ResearchTree::Stability, *this),
       TreePanel<Intatergence_Tree>(ResearchTree::Intatergence, *this), footer)
      .Background(LooksOf(ResearchTree::Military).tint)
      .OnClose(*this, &Research_Menu::DisableMenu)
      .Into(researchPanelGroup)
      .Into(background)
      .Hidden()
      .Build(*this);
  // Possible only after the page is built, when `trees` is filled. The footer's text waits in the
  // local `generation` until there is a tree to give it to.
  mTree = trees.at(ToInt(ResearchTree::Military)).As<Military_Tree>();
  mTree->generation = generation;
}

}  // namespace Kolvane
