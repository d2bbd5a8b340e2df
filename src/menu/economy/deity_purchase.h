#pragma once

#include "menu/economy/purchase.h"

namespace Kolvane {

struct EncryptedData;

// Buys Espirit, and is the base of the purchases of the other seven deities on sale.
class PurchaseEspirit : public PurchaseObject {
 public:
  void PurchaseAccepted() override;
  void PurchaseDenied() override;

  Ref<GameObject> chooseDeityButton;

 protected:
  struct Terms {
    bool EncryptedData::*unlocked;
    const char* analyticsEvent;
    const char* denial;
  };

 private:
  virtual Terms terms() const;
  Routine redThenWhite();
  void OnDisable() override;
};

// clang-format off
class PurchaseHeideniere final : public PurchaseEspirit { Terms terms() const override; };
class PurchaseAmyloplast final : public PurchaseEspirit { Terms terms() const override; };
class PurchaseAlata final : public PurchaseEspirit { Terms terms() const override; };
class PurchaseMacDawnhald final : public PurchaseEspirit { Terms terms() const override; };
class PurchasePhytophthora final : public PurchaseEspirit { Terms terms() const override; };
class PurchaseAndean final : public PurchaseEspirit { Terms terms() const override; };
class PurchaseWarba final : public PurchaseEspirit { Terms terms() const override; };
// clang-format on

// The buy button, named "Buy Espirit" and so on, of a deity of assets/data/menu/deity_prices.toml. `chooseDeityButton`
// is read when the button is built, so the choose button must be built before it.
Node DeityBuyButton(const std::string& deity, const Ref<GameObject>& chooseDeityButton);

}  // namespace Kolvane
