#pragma once

#include "core/api/menu.h"

namespace Kolvane {

class Slider;
class Text;
class Widget;
enum class ResearchTree;

class IMenuManageBlightCure : public IMenuManager, public IUpdateable<> {
 public:
  // One point, if the player has one.
  virtual void DonateResearchPoints(ResearchTree researchPointType) = 0;
  virtual void GoToRewardsSection() = 0;
  virtual void GoToInfoSection() = 0;
};

// The cure project's progress, and the player's donations to it. Time goes on beneath it.
class BlightCure_Menu final : public Menu<IMenuManageBlightCure> {
 public:
  static BlightCure_Menu& AddTo(GameObject& scene);

  Ref<GameObject> panel;
  Ref<Widget> sectionButtons, infoSection, rewardsSection;
  Ref<Widget> militaryDonateButton, stabilityDonateButton, intatergenceDonateButton;
  Ref<Text> totalDonated, playerContribution;
  Ref<Slider> totalSlider;

 private:
  Shared<IMenuManageBlightCure> CreateManager() override;
};

}  // namespace Kolvane
