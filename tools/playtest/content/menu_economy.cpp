/*
 * Registers two checks that walk the menu's deity prices and daily rewards; a reward must name a
 * known currency and pay more than zero.
 */
#include "menu/economy/daily_rewards.h"
#include "menu/economy/deity_purchase.h"
#include "platform/data/data_value.h"
#include "playtest/content.h"

namespace Kolvane {
namespace {

void CheckDeityPrices(Driver&) {
  const Ref<GameObject> noButton;
  for (const DataValue& row : LoadToml("data/menu/deity_prices.toml").Items()) {
    row.AllowOnly({"price", "currency"});
    // The result is dropped: the call is made for what it does with the row's key.
    DeityBuyButton(row.key(), noButton);
  }
}

void CheckDailyRewards(Driver&) {
  for (const DataValue& row : LoadToml("data/menu/daily_rewards.toml")["rewards"].Items()) {
    if (!CurrencyNamedBy(row["unit"].Text()) || row["amount"].Int() <= 0) row.Fail("this reward pays nothing");
  }
}

const Register<ContentCheck> kDeityPrices({"menu-deity-prices", CheckDeityPrices});
const Register<ContentCheck> kDailyRewards({"menu-daily-rewards", CheckDailyRewards});

}  // namespace
}  // namespace Kolvane
