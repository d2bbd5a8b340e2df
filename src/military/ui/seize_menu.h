#pragma once

#include "core/api/menu.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Attack_Menu;
class Text;

class IMenuManageSeizeSupplies : public IMenuManager, public IUpdateable<> {
 public:
  virtual void ActivateSeize() = 0;
};

// The attack menu's gentler alternative, which opens in its place.
class Seize_Menu final : public Menu<IMenuManageSeizeSupplies> {
 public:
  // Stays shut during a tutorial.
  void EnableMenu() override;
  void ActivateSeize() { Manager().ActivateSeize(); }
  void UpdateObject() { Manager().UpdateObject(); }

  Ref<GameObject> panel;
  Ref<Attack_Menu> attackMenu;
  Ref<Text> targetName;  // the attack menu's title, which it hides
  Ref<Text> seizeTimeText;
  Ref<Text> potatoGainText;
  Ref<Text> saltinessGainText;
  Ref<GameObject> submitButton;
  Ref<GameObject> refusalText;  // in the button's place

 private:
  Shared<IMenuManageSeizeSupplies> CreateManager() override;
};

}  // namespace Kolvane
