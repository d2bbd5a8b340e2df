#pragma once

#include "core/api/menu.h"

namespace Kolvane {

class Widget;

class IMenuManageBlightFaction : public IMenuManager, public IUpdateable<> {};

// Lists the Blighted faction's modifiers. Time goes on beneath it.
class BlightedFaction_Menu final : public Menu<IMenuManageBlightFaction> {
 public:
  static BlightedFaction_Menu& AddTo(GameObject& scene);

  Ref<GameObject> blightMenuPanel;
  Ref<Widget> modifiersRect;

 private:
  Shared<IMenuManageBlightFaction> CreateManager() override;
};

}  // namespace Kolvane
