/*
 * Declares the deep fry page, which passes its calls on to a manager, along with the widget
 * references the two share.
 */
#pragma once

#include "military/ui/military_menu.h"

namespace Kolvane {

class Animator;
class Node;
class Slider;
class Text;

class IMenuManageDeepFry : public IMenuManager, public IUpdateable<> {
 public:
  virtual void DoFry() = 0;
};

// The page with the fryer.
class DeepFry_Menu final : public MilitaryPage<IMenuManageDeepFry> {
 public:
  void DoFry() { Manager().DoFry(); }
  void UpdateObject() { Manager().UpdateObject(); }

  // These references are filled while DeepFryPage is built and laid out; the manager uses them
  // without testing them.
  Ref<GameObject> section;
  Ref<Animator> FryAnimator;
  Ref<Slider> frySlide;
  Ref<Text> HPeffect;
  Ref<Text> APeffect;
  Ref<Text> cost;
  Ref<Text> chance;
  Ref<Text> current;
  Ref<Text> happiness;
  Ref<Text> happyCost;

 private:
  Shared<IMenuManageDeepFry> CreateManager() override;
};

Node DeepFryPage(DeepFry_Menu& menu);

}  // namespace Kolvane
