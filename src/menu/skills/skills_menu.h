#pragma once

#include <vector>

#include "menu/frame/tab_bar.h"

namespace Kolvane {

class Button;
class Image;
class IncidentInfo;
class IncidentMainDescriptionPanel;
class Skill_Displayer;
class Skill_Tree;
class Slider;

class IMenuManageSkills : public IMenuManager {
 public:
  virtual void GoToSkillsSection() = 0;
  virtual void GoToIncidentSection() = 0;
  virtual void OpenSkillUnlockMenu(Skill_Displayer& buttonDisplayer) = 0;
  virtual void OpenIncidentUnlockMenu(const IncidentInfo& setUpInfo) = 0;
};

// The screen of what is bought for all later campaigns: the tree of skills, and the list of incidents.
class Skills_Menu final : public TabMenu<IMenuManageSkills> {
 public:
  void GoToSkillsSection() { Manager().GoToSkillsSection(); }
  void GoToIncidentSection() { Manager().GoToIncidentSection(); }
  void OpenSkillUnlockMenu(Skill_Displayer& buttonDisplayer);
  void OpenIncidentUnlockMenu(const IncidentInfo& setUpInfo) { Manager().OpenIncidentUnlockMenu(setUpInfo); }
  // The open panel and the tree.
  void RefreshSkillUnlockMenu();

  Ref<GameObject> screen, skillsSection, incidentSection;
  Ref<Widget> skillsButtonImage, incidentButtonImage;
  Color selectedButtonColor = Palette::kTabOn;
  Color unselectedButtonColor = Palette::kTabOff;
  Ref<Skill_Tree> skillTree;

  Ref<GameObject> entireSkillUnlockPanel, dependenciesNotUnlocked, notEnoughPrestige;
  Ref<Button> unlockSkillButton;
  Ref<Text> title, effect, prestigeCost, unlockedAmount;
  Ref<Image> skillIcon;
  Ref<Slider> unlockedProgressSlider;
  std::vector<Ref<Widget>> skillPanelColoredImages;
  Ref<Skill_Displayer> localDisplayer;  // whose panel was opened last

  Ref<IncidentMainDescriptionPanel> incidentUnlockPanel;

 private:
  Shared<IMenuManageSkills> CreateManager() override;
};

// The screen, under `screens`, with its panels and the services that unlock skills and incidents.
Skills_Menu& InstallSkillsMenu(GameObject& scene, GameObject& screens);

}  // namespace Kolvane
