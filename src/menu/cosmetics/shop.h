#pragma once

#include "theme/node.h"

namespace Kolvane {

class PotatoCustomization_Menu;

// The loot boxes with their opening, and the page that sells them and the cosmetics that cost gem dust.
void InstallShop(GameObject& scene, PotatoCustomization_Menu& wardrobe);
void OpenShop();
Node ShopButton();

}  // namespace Kolvane
