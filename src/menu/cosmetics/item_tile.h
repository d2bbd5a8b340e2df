#pragma once

#include <array>

#include "menu/api/customization.h"
#include "theme/node.h"

namespace Kolvane {

class PotatoCustomization_Menu;

// The tile of one cosmetic: its picture on its rarity's colour, over its name.
class ItemSetupComponent final : public Component {
 public:
  static constexpr std::array rarityColor = {Color::FromBytes(198, 198, 198, 198), Color::FromBytes(0, 177, 255),
                                             Color::FromBytes(181, 64, 255), Color::FromBytes(255, 111, 0)};

  // An earlier picture stays: whoever reuses a tile destroys `instantiatedObject`.
  void SetUpComponent(Shared<CustomizationObject> objectInfo);
  void SetUpComponent(Shared<CustomizationObject> objectInfo, PotatoCustomization_Menu& menu);
  void SelectCustomizationObject();

  Ref<Widget> imageMask, backgroundImage;
  Ref<Text> title;
  Ref<GameObject> instantiatedObject;
  Shared<CustomizationObject> customizationInfo;
  Ref<PotatoCustomization_Menu> customizationMenu;
};

// An empty tile with an ItemSetupComponent.
Node ItemTile();

}  // namespace Kolvane
