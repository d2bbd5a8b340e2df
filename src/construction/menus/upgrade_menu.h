/*
 * Passes the taps of a building's menu on to its manager and holds the references to the widgets
 * that show the building, its levels and the orders that can be given. The menu keeps no state
 * about the building itself.
 */
#pragma once

#include "construction/api/building_menus.h"
#include "construction/menus/order_details.h"
#include "core/api/menu.h"

namespace Kolvane {

class AccessGuideComponent;

// Upgrades, demolishes or exploits a building of the player's, or clears its province's jungle or blight.
class Upgrade_Menu final : public Menu<IMenuManageBuildUpgrade> {
 public:
  void BuildWidgets();

  // These handlers test nothing and forward straight to the manager, so whether an order is
  // possible has to be settled there or by not showing its button.
  void TapUpgradeButton() { Manager().TapUpgrade(); }
  void TapChopButton() { Manager().TapChopping(); }
  void TapRemoveBlight() { Manager().TapRemoveBlight(); }
  void TapExploitDevelopment() { Manager().TapExploitDevelopment(); }
  void ConfirmButton() { Manager().ConfirmUpgrade(); }
  void RemoveBuilding() { Manager().RemoveBuilding(); }
  void BuildingInfo() { Manager().BuildingInfo(); }
  void UpdateObject() { Manager().UpdateObject(); }

  Ref<MenuBase> buildMenu;
  Ref<AccessGuideComponent> accessComponent;
  Ref<GameObject> panel, buildingChangeVisualization, alreadyLvl4Notification, capitalTooLowNotification;
  Ref<Text> buildingTitle, currentLevelText, nextLevelText, currentNameText, nextNameText;
  Ref<Image> currentBuilding, nextBuilding, lockImage;
  OrderDetails details;
  Ref<GameObject> upgradeButton, chopButton, removeBlightButton, exploitDevelopmentButton;

 private:
  Shared<IMenuManageBuildUpgrade> CreateManager() override;
  Node Options();
};

}  // namespace Kolvane
