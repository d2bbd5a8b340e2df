/*
 * Adds a paid cosmetic to the profile and hides its offers; the price has already been taken when
 * PurchaseAccepted runs.
 */
#include "menu/economy/cosmetic_purchase.h"

#include "platform/base/log.h"

namespace Kolvane {

void PurchaseCosmetic::PurchaseAccepted() {
  Profile().AddOwnedCustomizationItem({itemType, itemId});
  for (const Ref<GameObject>& object : objectsToDisable) SetActive(object, false);
}

void PurchaseCosmetic::PurchaseDenied() { Log::Info("{0} of ID {1} was denied.", itemType, itemId); }

}  // namespace Kolvane
