/*
 * Builds the row of balances and keeps it current by polling: a component on the bar rereads the
 * profile each frame, so code that changes a balance need not announce it.
 */
#include "menu/economy/currency_bar.h"

#include "menu/api/profile.h"
#include "menu/economy/purchase.h"
#include "platform/base/format.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using Currency = PurchaseObject::Currency;

class InGameCurrencyTextUpdate final : public Component {
 public:
  Ref<Text> prestigeText, goldText, dustText;

 private:
  void OnFrame() override {
    const EncryptedData& profile = Profile();
    prestigeText->SetText(ToText(profile.prestige));
    goldText->SetText(ToText(profile.goldChips));
    dustText->SetText(ToText(profile.gemDust));
  }
};

}  // namespace

Node CurrencyBar() {
  return EvenRow().Name("Currency Bar").Then([](Widget& bar) {
    // Added before the pills, because each of them stores its text in one of this component's
    // references.
    auto& update = bar.object().AddComponent<InGameCurrencyTextUpdate>();
    StatPill(CurrencyIcon(Currency::Prestige)).Into(update.prestigeText).Build(bar);
    StatPill(CurrencyIcon(Currency::Gold)).Into(update.goldText).Build(bar);
    StatPill(CurrencyIcon(Currency::GemDust)).Into(update.dustText).Build(bar);
  });
}

}  // namespace Kolvane
