#pragma once

#include "construction/api/building_menus.h"
#include "construction/menus/order_details.h"
#include "core/api/menu.h"

namespace Kolvane {

class Widget;

// Starts a building on an empty province of the player's, or clears its jungle or blight.
class Build_Menu final : public Menu<IMenuManageBuilding> {
 public:
  void BuildWidgets();

  void TapBuildingButton(int building) { Manager().TapBuilding(building); }
  void TapJungle() { Manager().TapChopping(); }
  void TapRemoveBlight() { Manager().TapRemoveBlight(); }
  void Confirm() { Manager().ConfirmBuild(); }
  void UpdateObject() { Manager().UpdateObject(); }

  Ref<MenuBase> upgradeMenu;
  Ref<GameObject> panel;
  Ref<Text> buildingTitle;
  Ref<Image> demoBuilding;
  OrderDetails details;
  std::array<Ref<Widget>, kBuildingFamilies> familyButtons;
  Ref<Widget> chopButton, removeBlightButton;

 private:
  Shared<IMenuManageBuilding> CreateManager() override;
  Node Choices();
};

}  // namespace Kolvane
