#pragma once

#include <string>

#include "core/api/service_container.h"
#include "platform/base/enums.h"
#include "theme/node.h"

namespace Kolvane {

class DataValue;

// Something on sale, on the object of its buy button. A subclass says what happens once it is paid for or refused.
class PurchaseObject : public Component {
 public:
  KOLVANE_NESTED_ENUM(Currency, Prestige, Gold, GemDust);

  int PurchasePrice() const { return purchasePrice; }
  void SetPurchasePrice(int price) { purchasePrice = price; }
  Currency PurchaseCurrency() const { return currency; }

  virtual void AttemptPurchase();
  virtual void PurchaseDenied() = 0;
  virtual void PurchaseAccepted() = 0;

  int purchasePrice = 0;
  Currency currency = Currency::Prestige;
};

// The one way to spend the profile's currencies.
class ICurrencyPurchaseSystem : public ISystemService {
 public:
  // Takes the price and calls `PurchaseAccepted`, or shows the not-enough panel and calls `PurchaseDenied`.
  virtual void AttemptPurchaseObject(PurchaseObject& purchase) = 0;
};

class InGameCurrencyPurchaseContainer final : public SystemContainer<ICurrencyPurchaseSystem> {
 public:
  Ref<GameObject> NotEnoughGoldPanel;

 private:
  Shared<ICurrencyPurchaseSystem> CreateNewSystem() override;
};

// The purchase service with its not-enough panel.
void InstallPurchases(GameObject& scene);

struct Price {
  // From `{ price = 500, currency = "Prestige" }`.
  static Price From(const DataValue& row);

  int amount = 0;
  PurchaseObject::Currency currency = PurchaseObject::Currency::Prestige;
};

std::string CurrencyIcon(PurchaseObject::Currency currency);

// A gold button that shows the price, and on a tap attempts the purchase of the PurchaseObject on it:
//   BuyButton(price).With<PurchaseCosmetic>([](PurchaseCosmetic& purchase) { ... })
// The purchase takes its price from the button.
Node BuyButton(Price price);

}  // namespace Kolvane
