#pragma once

#include <vector>

#include "menu/api/customization.h"
#include "menu/frame/tab_bar.h"

namespace Kolvane {

class DataTransferSingleton;

class IMenuManagePotatoCustomization : public IMenuManager {
 public:
  virtual void GoToHats() = 0;
  virtual void GoToWeapons() = 0;
  virtual void GoToBody() = 0;
  // Puts a hat or a body on the leader, for this and later runs.
  virtual void SelectCustomizationObject(const CustomizationObject& customObject) = 0;
  // Writes how many items of each rarity are owned.
  virtual void SetUpCustomizationsLeftScreen() = 0;
};

// The wardrobe: the hats, bodies and weapons that the player owns.
class PotatoCustomization_Menu final : public TabMenu<IMenuManagePotatoCustomization> {
 public:
  void GoToHats() { Manager().GoToHats(); }
  void GoToWeapons() { Manager().GoToWeapons(); }
  void GoToBody() { Manager().GoToBody(); }
  void SelectCustomizationObject(const CustomizationObject& item) { Manager().SelectCustomizationObject(item); }
  void SetUpCustomizationsLeftScreen() { Manager().SetUpCustomizationsLeftScreen(); }

  Ref<Potato_Rig_Controller> mainMenuPotato;
  Ref<DataTransferSingleton> Transfer;
  Ref<GameObject> CustomizationMenuObject;
  Ref<Text> HatNumber, BodyNumber, WeaponNumber, GemDustCount;
  Ref<GameObject> HatSection, BodySection, PotatoCharacterPanel, WeaponPanel;
  Ref<Widget> hatContent, bodyContent, weaponContent;
  std::vector<Ref<Widget>> tabButtons;  // in the order of PremiumItemTypes
  Ref<GameObject> collectionPanel;
  Ref<Text> lootboxItemsLeft, allItemsLeft;

 private:
  Shared<IMenuManagePotatoCustomization> CreateManager() override;
};

PotatoCustomization_Menu& InstallCustomizationMenu(GameObject& scene, GameObject& screens,
                                                   Potato_Rig_Controller& potato);

}  // namespace Kolvane
