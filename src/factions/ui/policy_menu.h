/*
 * Declares the policy page, the card of an offer and the interface of the manager behind them.
 * Policy_Menu owns no rules: it holds the Refs that are filled when the page is built, and passes
 * taps on to Manager().
 */
#pragma once

#include <vector>

#include "core/api/menu.h"

namespace Kolvane {

class Button;
class Image;
class ParticleEmitter;
class Text;
class Widget;

// The card of one offer.
class PolicyItem final : public Component {
 public:
  // WireCard fills these Refs when the card is built, and FillCard writes a policy into them.
  Ref<Text> titleText, effectText, bonusText;
  Ref<Image> iconImage, bannerImage;
  Ref<Widget> background;
  Ref<ParticleEmitter> circleParticles;
  Ref<GameObject> bonusObject, selectedMark;
};

class IMenuManagePolicies : public IMenuManager, public IUpdateable<> {
 public:
  // The place of an offer in the current list, counted from zero.
  virtual void SelectPolicy(int offer) = 0;
  virtual void UnlockSelectedPolicy() = 0;
  virtual void ViewPreviouslyImplementedPolicy(int adopted) = 0;
};

// The offers and the adopted policies. It covers the research screen, which goes on holding the pause.
class Policy_Menu final : public Menu<IMenuManagePolicies> {
 public:
  static Policy_Menu& AddTo(GameObject& scene);

  void SelectPolicy(int offer) { Manager().SelectPolicy(offer); }
  void SelectPastPolicy(int adopted) { Manager().ViewPreviouslyImplementedPolicy(adopted); }
  void UnlockSelectedPolicy() { Manager().UnlockSelectedPolicy(); }

  // pastPolicies and noPastPolicies take turns: one of them is shown, depending on whether a
  // policy is adopted.
  Ref<GameObject> page, pastPolicies, noPastPolicies;
  std::vector<Ref<PolicyItem>> policyDisplays;
  Ref<Button> chooseButton;
  Ref<Text> freePolicyCount, stabilityPointsCount, policyCost, stabilityCost;
  std::vector<Ref<Button>> pastPolicyButtons;
  Ref<Text> pastPolicyTitle, pastPolicyEffects;

 private:
  Shared<IMenuManagePolicies> CreateManager() override;
};

}  // namespace Kolvane
