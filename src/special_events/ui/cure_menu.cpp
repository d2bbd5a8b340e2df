/*
 * Lets the player give research points to the shared cure project and shows how far it has come. A
 * tap on a donate button moves one point from the player's research to the Russet account, and
 * UpdateObject() then reads all the figures again. The totals come from the event's record and the
 * points in hand from the research system, so the menu stores no figures itself. Reaching the
 * needed total has no consequence in this code beyond a full bar.
 */
#include "special_events/ui/cure_menu.h"

#include "core/api/service_container.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "research/api/research.h"
#include "special_events/blight/cure_project.h"
#include "special_events/ui/event_widgets.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using Project = BlightCureSpecialEvent;

// Of both sections, so that their buttons stay where they are.
constexpr float kSectionHeight = 1050;

// The button doubles as the display of the points left in its tree. At 0 it is hidden, so there is
// nothing to tap.
void ShowPointsInHand(Widget& button, ResearchTree tree) {
  const int points = GetSystem<IResearchMaster>().Points(tree);
  button.SetVisible(points > 0);
  button.object().GetComponentInChildren<Text>()->SetText(ToText(points));
}

class BlightCureMenuManager final : public IMenuManageBlightCure {
 public:
  explicit BlightCureMenuManager(BlightCure_Menu& menu) : menu_(menu) {}

  void DonateResearchPoints(ResearchTree researchPointType) override {
    auto& research = GetSystem<IResearchMaster>();
    // Tested again at the tap, so that an empty tree can't go below zero or yield a donation for
    // nothing.
    if (research.Points(researchPointType) > 0) {
      research.AddPoints(researchPointType, -1);
      ++Project::eventData().Account(Factions::Russet);
    }
    // Runs even if nothing was given, which brings an outdated button back in line.
    UpdateObject();
  }

  void UpdateObject() override {
    const int total = Project::eventData().TotalDonationPoints();
    menu_.totalDonated->SetText(ToText(total));
    menu_.totalSlider->SetValue(static_cast<float>(total));
    // Account() throws if there is no Russet account, so one must exist before the first refresh.
    menu_.playerContribution->SetText(ToText(Project::eventData().Account(Factions::Russet)));
    ShowPointsInHand(*menu_.militaryDonateButton, ResearchTree::Military);
    ShowPointsInHand(*menu_.stabilityDonateButton, ResearchTree::Stability);
    ShowPointsInHand(*menu_.intatergenceDonateButton, ResearchTree::Intatergence);
  }

  void MenuEnable() override {
    // Filled in before it is shown, so that the panel doesn't appear with old figures. The section
    // isn't reset: the menu opens on the one last chosen.
    UpdateObject();
    menu_.panel->SetActive(true);
  }

  void MenuDisable() override { menu_.panel->SetActive(false); }
  void GoToRewardsSection() override { Show(/*rewards=*/true); }
  void GoToInfoSection() override { Show(/*rewards=*/false); }

 private:
  void Show(bool rewards) { ShowSection(*menu_.sectionButtons, *menu_.infoSection, *menu_.rewardsSection, rewards); }

  BlightCure_Menu& menu_;
};

// It keeps its place while its button is hidden, so that another never moves under a tapping finger.
Node DonateSlot(BlightCure_Menu& menu, ResearchTree tree, Ref<Widget>& button) {
  // The "0" is replaced at the first UpdateObject(). The tree's name also picks the picture:
  // Military gives "icons/research_military", so a new tree needs a file named that way.
  return Column(Caption(EnumName(tree)),
                Column(PrimaryButton("0", "icons/research_" + ToLower(EnumName(tree)))
                           .Name(Format("Donate {0}", tree))
                           .Into(button)
                           .OnTap(menu.Manager(), &IMenuManageBlightCure::DonateResearchPoints, tree))
                    .MinHeight(120))
      .Gap(8);
}

Node InfoSection(BlightCure_Menu& menu) {
  return Column(
      Picture("notifications/BlightCure"),
      Label(Format(
          "Every cultivar gives what research it can spare. At {0} points the cure is found, and the blight is over.",
          Project::kPointsNeeded)),
      ProgressBar().Height(64).Into(menu.totalSlider).Set<Slider>([](Slider& bar) {
        // The bar runs in donated points, not in a fraction, so UpdateObject() can pass the total
        // as it is.
        bar.SetRange(0, Project::kPointsNeeded);
      }),
      Inset(StatRow("icons/syringe", "Donated by everyone").Into(menu.totalDonated),
            StatRow("factions/Russet", "Donated by us").Into(menu.playerContribution)),
      Heading("Donate a research point"),
      EvenRow(DonateSlot(menu, ResearchTree::Military, menu.militaryDonateButton),
              DonateSlot(menu, ResearchTree::Stability, menu.stabilityDonateButton),
              DonateSlot(menu, ResearchTree::Intatergence, menu.intatergenceDonateButton)));
}

// The cards describe rewards that build on each other. With 250 points given they promise 250 * 25
// = 6250 potatoes, the salt and the happiness, but not the last step; exactly 125 isn't enough for
// the salt.
Node RewardsSection() {
  return Column(
      RewardCard("icons/syringe", "For everyone",
                 {"<color=green>Every province is cured, and the blight no longer spreads</color>"}),
      RewardCard("icons/potatoes", "For each point we gave", {"<color=green>+25 Potatoes</color>"}),
      RewardCard("icons/salt", "More than 125 points", {"<color=green>All Factions: -50 Salt</color>"}),
      RewardCard("icons/happiness_3", "More than 200 points", {"<color=green>Also +75 Happiness</color>"}),
      RewardCard("icons/dove", "More than 300 points", {"<color=green>Also, All Factions: -1 Salt Gain</color>"}),
      Caption("The other cultivars are rewarded for their donations too."));
}

}  // namespace

BlightCure_Menu& BlightCure_Menu::AddTo(GameObject& scene) {
  auto& menu = AddObjectWith<BlightCure_Menu>(scene);
  Panel("Cure Project",
        SectionButtons([&menu] { menu.Manager().GoToInfoSection(); }, [&menu] { menu.Manager().GoToRewardsSection(); })
            .Into(menu.sectionButtons),
        InfoSection(menu).MinHeight(kSectionHeight).Into(menu.infoSection),
        RewardsSection().MinHeight(kSectionHeight).Into(menu.rewardsSection))
      .OnClose(menu, &MenuBase::DisableMenu)
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
  // Picks the first section once, as MenuEnable() doesn't. It has to follow the building of the
  // panel, which fills the references to both sections.
  menu.Manager().GoToInfoSection();
  return menu;
}

Shared<IMenuManageBlightCure> BlightCure_Menu::CreateManager() { return MakeShared<BlightCureMenuManager>(*this); }

}  // namespace Kolvane
