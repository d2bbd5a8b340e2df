/*
 * Takes the price of a purchase from the profile and tells the purchase how it went. A click on a
 * buy button runs from PriceTag through AttemptPurchase to the currency system, which then calls
 * PurchaseAccepted or PurchaseDenied. The price itself comes from a data row or the caller, rides
 * on the PriceTag, and is copied to the purchase when the tag is created.
 */
#include "menu/economy/purchase.h"

#include "core/api/hud.h"
#include "core/api/popup.h"
#include "menu/api/profile.h"
#include "platform/base/format.h"
#include "platform/data/data_value.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using Currency = PurchaseObject::Currency;

// Points into the profile, so the caller can both compare and deduct through it. A value outside
// the enum gives null.
int* BalanceIn(Currency currency) {
  switch (currency) {
    case Currency::Prestige:
      return &Profile().prestige;
    case Currency::Gold:
      return &Profile().goldChips;
    case Currency::GemDust:
      return &Profile().gemDust;
  }
  return nullptr;
}

class CurrencyPurchaseSystem final : public ICurrencyPurchaseSystem {
 public:
  explicit CurrencyPurchaseSystem(Ref<GameObject> panel) : notEnoughGoldPanel_(panel) {}

  void AttemptPurchaseObject(PurchaseObject& purchase) override {
    int* balance = BalanceIn(purchase.PurchaseCurrency());
    // Leaves without calling either outcome, so the purchase does not learn of the attempt.
    if (!balance || Refused()) return;
    // An exact balance is enough: 300 buys something for 300 and leaves 0, while 299 is denied.
    if (*balance < purchase.PurchasePrice()) {
      notEnoughGoldPanel_->SetActive(true);
      purchase.PurchaseDenied();
    } else {
      *balance -= purchase.PurchasePrice();
      // Called after the deduction and before the payment is kept, so that what it grants is saved
      // together with the price. A shovel may itself add gem dust here.
      purchase.PurchaseAccepted();
      // What was bought is kept at once with its price, as the player has seen it bought.
      KeepPayment(PaymentKey::Fresh("bought"));
    }
  }

 private:
  // Before the price is taken, and without the not-enough panel, since the purse may be full.
  static bool Refused() {
    const std::optional<std::string> why = WhyPurchasesWait();
    if (!why) return false;
    RefuseWithToast(*why);
    return true;
  }

  Ref<GameObject> notEnoughGoldPanel_;
};

// Joins a buy button to the purchase that was put on it.
class PriceTag final : public Component {
 public:
  Price price;

 private:
  // Needs a PurchaseObject and a Button on the same object, and its own price set beforehand.
  void OnCreate() override {
    Ref<PurchaseObject> purchase = object().GetComponent<PurchaseObject>();
    purchase->purchasePrice = price.amount;
    purchase->currency = price.currency;
    object().GetComponent<Button>()->onClick.Connect(*purchase, [purchase] { purchase->AttemptPurchase(); });
  }
};

Node SourceRow(Currency currency, std::string source) {
  return Row(Icon(CurrencyIcon(currency), 72), Label(std::move(source)).Left().Grow());
}

}  // namespace

void PurchaseObject::AttemptPurchase() { GetSystem<ICurrencyPurchaseSystem>().AttemptPurchaseObject(*this); }

Shared<ICurrencyPurchaseSystem> InGameCurrencyPurchaseContainer::CreateNewSystem() {
  return MakeShared<CurrencyPurchaseSystem>(NotEnoughGoldPanel);
}

void InstallPurchases(GameObject& scene) {
  auto& container = AddSystem<InGameCurrencyPurchaseContainer>(scene);
  // A reference to the container's member, because the button's handler is made before the panel
  // exists and must see it once filled.
  Ref<GameObject>& panel = container.NotEnoughGoldPanel;
  Popup(Panel("Not Enough", Label("The royal purse is a little light for that."),
              Inset(SourceRow(Currency::Prestige, "Prestige comes from every campaign, won or lost."),
                    SourceRow(Currency::Gold, "Gold chips come from daily rewards and the weekly tournament."),
                    SourceRow(Currency::GemDust, "Gem dust comes from digging up what you already own.")),
              PrimaryButton("Very Well").OnTap([&panel] { SetActive(panel, false); })))
      .Layer(UiLayer::Rewards)
      .Into(panel)
      .Build(container);
}

Price Price::From(const DataValue& row) {
  // A negative price would pass the balance check and add money when deducted: -50 would raise the
  // balance by 50. Zero is allowed.
  if (row["price"].Int() < 0) row["price"].Fail("a price cannot be negative");
  return {row["price"].Int(), row["currency"].Enum<Currency>()};
}

std::string CurrencyIcon(Currency currency) {
  // Indexed by the enum's value, so the icons must keep the order Prestige, Gold, GemDust.
  return std::array{"icons/prestige", "icons/gold_chips", "icons/gem_dust"}.at(ToInt(currency));
}

// Carries just the price; the caller adds the PurchaseObject that says what is bought.
Node BuyButton(Price price) {
  return GoldButton(ToText(price.amount), CurrencyIcon(price.currency)).With<PriceTag>([price](PriceTag& tag) {
    tag.price = price;
  });
}

}  // namespace Kolvane
