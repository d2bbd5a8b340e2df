/*
 * Makes a cosmetic's tile in two steps: ItemTile lays out an empty card and links the component to
 * its parts, then SetUpComponent fills in the name, rarity colour and picture. A tile that was
 * given a menu passes its selection on to it.
 */
#include "menu/cosmetics/item_tile.h"

#include "menu/cosmetics/customization_menu.h"
#include "online/api/achievements.h"
#include "theme/theme.h"

namespace Kolvane {

void ItemSetupComponent::SetUpComponent(Shared<CustomizationObject> objectInfo) {
  customizationInfo = objectInfo;
  title->SetText(objectInfo->itemName);
  backgroundImage->SetColor(rarityColor.at(ToInt(objectInfo->itemRarity)));
  instantiatedObject = Picture(objectInfo->UIDisplayObject).Fill().Margin(8, 8, 8, 8).Build(imageMask);
}

void ItemSetupComponent::SetUpComponent(Shared<CustomizationObject> objectInfo, PotatoCustomization_Menu& menu) {
  customizationMenu = menu;
  SetUpComponent(std::move(objectInfo));
}

void ItemSetupComponent::SelectCustomizationObject() {
  // Tiles filled through the overload without a menu, as in the loot box display, have nothing to
  // forward to.
  if (customizationMenu && customizationInfo) customizationMenu->SelectCustomizationObject(*customizationInfo);
  UnlockAchievement("Dapper");
}

Node ItemTile() {
  // "Mask", "Rarity" and "Name" are looked up below, so rename them in both places.
  const Node picture = Stack(Stack().Name("Mask").Fill().Clip()).Name("Rarity").Background(kClear, 18).Height(190);
  return Card(picture, Heading().Name("Name").FontSize(32).Lines(1))
      .Padding(12, 12, 12, 20)
      .Gap(8)
      .Then([](Widget& tile) {
        auto& setup = tile.object().AddComponent<ItemSetupComponent>();
        setup.backgroundImage = Node::Part(tile, "Rarity");
        setup.imageMask = Node::Part(tile, "Mask");
        setup.title = Node::Part<Text>(tile, "Name");
      });
}

}  // namespace Kolvane
