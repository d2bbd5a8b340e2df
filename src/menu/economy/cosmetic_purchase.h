#pragma once

#include <vector>

#include "menu/api/profile.h"
#include "menu/economy/purchase.h"

namespace Kolvane {

// Buys one cosmetic. It does not ask whether that is owned already: show its button only while it is not.
class PurchaseCosmetic final : public PurchaseObject {
 public:
  void PurchaseAccepted() override;
  void PurchaseDenied() override;

  PremiumItemTypes itemType = PremiumItemTypes::Hat;
  std::string itemId;
  std::vector<Ref<GameObject>> objectsToDisable;
};

}  // namespace Kolvane
