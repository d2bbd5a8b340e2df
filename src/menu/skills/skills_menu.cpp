/*
 * Builds the skills screen and its unlock panel, and decides what they show. Taps go to
 * Skills_Menu, which forwards them to its manager; the manager holds no state but a reference to
 * the menu, and writes into the widgets stored there. `localDisplayer` remembers whose panel is
 * open, for the unlock button and for the refresh after a purchase. `InstallSkillsMenu` builds the
 * widgets first and then adds the services that work on them.
 */
#include "menu/skills/skills_menu.h"

#include "core/api/popup.h"
#include "menu/api/profile.h"
#include "menu/skills/incidents.h"
#include "menu/skills/skill_tree.h"
#include "menu/skills/unlock_skills.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr Color kTooDear{1, 0, 0, 1};

// Works through references that `InstallSkillsMenu` and `BuildUnlockPanel` fill in, so its methods
// may be called only after both have run. It keeps a plain reference to the menu, which must
// outlive it.
class SkillsMenuManager final : public IMenuManageSkills {
 public:
  explicit SkillsMenuManager(Skills_Menu& menu) : menuObject_(menu) {}

  void MenuEnable() override {
    GetSystem<IMainMenuManagementSystem>().ChangeMenuTitleText("Skills");
    menuObject_.screen->SetActive(true);
  }

  void MenuDisable() override { menuObject_.screen->SetActive(false); }
  void GoToSkillsSection() override { ShowSection(true); }
  void GoToIncidentSection() override { ShowSection(false); }
  void OpenIncidentUnlockMenu(const IncidentInfo& setUpInfo) override {
    menuObject_.incidentUnlockPanel->Show(setUpInfo);
  }

  // Shows at most one of the two notices and the button. With an unmet dependency it is the first
  // notice, whatever the prestige; with a skill that can be raised it is the prestige notice or
  // the button. A skill at level 10 with its dependencies met gets none of them.
  void OpenSkillUnlockMenu(Skill_Displayer& buttonDisplayer) override {
    const MainMenuSkillNode& skill = *buttonDisplayer.skillInfo;
    const int level = Profile().SkillLevel(skill.skillType);
    const bool met = skill.DependenciesMet();
    // Prestige equal to the cost is enough: 20 buys a level that costs 20.
    const bool affordable = Profile().prestige >= skill.cost;
    const bool raisable = met && level < MAX_SKILL_LEVEL;

    menuObject_.entireSkillUnlockPanel->SetActive(true);
    Describe(skill, level);
    // The price turns red whenever it exceeds the prestige, even where the notice about prestige
    // stays hidden because a dependency is missing.
    menuObject_.prestigeCost->SetColor(affordable ? kWhite : kTooDear);
    menuObject_.dependenciesNotUnlocked->SetActive(!met);
    menuObject_.notEnoughPrestige->SetActive(raisable && !affordable);
    menuObject_.unlockSkillButton->SetVisible(raisable && affordable);
  }

 private:
  // Sets both sections and both tab colours together, so that exactly one section is visible and
  // its tab is the highlighted one.
  void ShowSection(bool skills) {
    menuObject_.skillsSection->SetActive(skills);
    menuObject_.incidentSection->SetActive(!skills);
    menuObject_.skillsButtonImage->SetColor(skills ? menuObject_.selectedButtonColor
                                                   : menuObject_.unselectedButtonColor);
    menuObject_.incidentButtonImage->SetColor(skills ? menuObject_.unselectedButtonColor
                                                     : menuObject_.selectedButtonColor);
  }

  void Describe(const MainMenuSkillNode& skill, int level) {
    for (const Ref<Widget>& image : menuObject_.skillPanelColoredImages) image->SetColor(skill.iconColor);
    menuObject_.title->SetText(skill.skillName);
    menuObject_.skillIcon->SetPicture(skill.icon);
    // Puts the current level into the description and appends the gain of one more in green. At
    // level 3, "+<skill_level>% health" becomes "+3% health".
    menuObject_.effect->SetText(Replace(skill.desc, "<skill_level>", ToText(level)) + " <color=green>" + skill.effect +
                                "</color>");
    menuObject_.prestigeCost->SetText(ToText(skill.cost));
    menuObject_.unlockedAmount->SetText(Format("Unlocked {0}/{1} Times", level, MAX_SKILL_LEVEL));
    // The level goes in unscaled, because `BuildUnlockPanel` sets the slider's maximum to
    // MAX_SKILL_LEVEL.
    menuObject_.unlockedProgressSlider->SetValue(static_cast<float>(level));
  }

  Skills_Menu& menuObject_;
};

// Reachable from the unlock button, which sits in a panel that opens through
// `OpenSkillUnlockMenu`, so `localDisplayer` is set by then.
void UnlockShownSkill(Skills_Menu& menu) {
  menu.localDisplayer->object().GetComponent<UnlockSkillComponent>()->AttemptPurchase();
  // Opens the panel again whether or not the purchase went through, so that level, price and
  // button match the profile.
  menu.OpenSkillUnlockMenu(*menu.localDisplayer);
}

// Says why there is no unlock button, in its place.
Node Notice(std::string text) { return Inset(Label(std::move(text))).MinHeight(124).Justify(Alignment::Center); }

// Fills the panel's references through `Into`. The progress bar goes into three of them: the
// slider, the text on it and the list of widgets tinted in the skill's colour.
void BuildUnlockPanel(Skills_Menu& menu) {
  const Node emblem =
      Stack(Icon("map/flat", 320).Tint(Palette::kInk), Icon("map/flat", 302).Into(menu.skillPanelColoredImages),
            Icon("", 180).Into(menu.skillIcon));
  Node progress =
      ProgressBar().Height(60).FontSize(34).Set<Slider>([](Slider& bar) { bar.SetMaxValue(MAX_SKILL_LEVEL); });
  Popup(Panel("Skill", emblem, Label().MinHeight(150).Into(menu.effect),
              progress.Into(menu.unlockedProgressSlider).Into(menu.unlockedAmount).Into(menu.skillPanelColoredImages),
              Row(Label("Each level costs"), StatPill("icons/prestige").MinWidth(220).Into(menu.prestigeCost)),
              Notice("First learn a skill that leads to this one.").Into(menu.dependenciesNotUnlocked),
              Notice("<color=red>Not enough prestige.</color> Every campaign earns some.").Into(menu.notEnoughPrestige),
              PrimaryButton("Unlock").OnTap([&menu] { UnlockShownSkill(menu); }).Into(menu.unlockSkillButton)))
      .Into(menu.title)
      .Into(menu.entireSkillUnlockPanel)
      .Build(menu);
}

}  // namespace

Shared<IMenuManageSkills> Skills_Menu::CreateManager() { return MakeShared<SkillsMenuManager>(*this); }

// Remembers the displayer before anything is shown, since the unlock button and the refresh both
// start from it.
void Skills_Menu::OpenSkillUnlockMenu(Skill_Displayer& buttonDisplayer) {
  localDisplayer = buttonDisplayer;
  Manager().OpenSkillUnlockMenu(buttonDisplayer);
}

// Needs a panel that has been opened before, as it dereferences `localDisplayer`. The whole tree
// is updated too, because a new level can make the skills below available and recolour their
// lines.
void Skills_Menu::RefreshSkillUnlockMenu() {
  OpenSkillUnlockMenu(*localDisplayer);
  skillTree->UpdateObject();
}

Skills_Menu& InstallSkillsMenu(GameObject& scene, GameObject& screens) {
  auto& menu = AddObjectWith<Skills_Menu>(scene);
  // The skill tab starts in the selected colour and the incident section starts hidden, which is
  // the state `GoToSkillsSection` would set. Change the two together.
  const Node sections =
      EvenRow(TabButton("Skill Tree")
                  .Tint(menu.selectedButtonColor)
                  .OnTap(menu, &Skills_Menu::GoToSkillsSection)
                  .Into(menu.skillsButtonImage),
              TabButton("Incidents").OnTap(menu, &Skills_Menu::GoToIncidentSection).Into(menu.incidentButtonImage));
  Column(Node(sections).Padding(Palette::kMargin, 0),
         Scroll(Caption("Skills strengthen every campaign that you begin from now on."),
                SkillTree(menu).Into(menu.skillTree))
             .Gap(0)
             .Into(menu.skillsSection),
         Scroll(Caption("An incident is a story that may unfold in any later campaign."), IncidentEntries(menu))
             .Padding(Palette::kMargin, 0, Palette::kMargin, Palette::kMargin)
             .Hidden()
             .Into(menu.incidentSection))
      .Name("Skills Screen")
      .Padding(0, 32, 0, 0)
      .Fill()
      .Hidden()
      .Into(menu.screen)
      .Build(screens);
  BuildUnlockPanel(menu);
  // The container passes this reference on when it creates its service, so it has to be set before
  // that happens.
  AddSystem<UnlockSkillsSystemContainer>(scene).skillMenu = menu;
  // `OpenIncidentUnlockMenu` shows its entry in this panel and can't work before the assignment.
  menu.incidentUnlockPanel = InstallIncidentUnlocks(scene);
  return menu;
}

}  // namespace Kolvane
