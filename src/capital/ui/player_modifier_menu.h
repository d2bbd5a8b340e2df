#pragma once

#include "capital/ui/overview_menu.h"

namespace Kolvane {

class Node;

class IMenuManagePlayerModifierInfo : public IMenuManager {};

// The overview's list of the modifiers on the player's faction.
class Player_Modifier_Menu final : public OverviewTab<IMenuManagePlayerModifierInfo> {
 public:
  Ref<GameObject> modifierSection;
  Ref<Widget> modifierRect;  // holds the rows

 private:
  Shared<IMenuManagePlayerModifierInfo> CreateManager() override;
};

Node PlayerModifierTab(Player_Modifier_Menu& menu);

}  // namespace Kolvane
