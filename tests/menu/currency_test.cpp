/*
 * Checks what purchases and daily rewards do to the balances in the profile. The game is launched
 * before the body of each test; the purchase tests then build a buy button in a panel of their own
 * and tap it, while the daily rewards are claimed directly under a clock that the test sets.
 */
#include "menu/economy/cosmetic_purchase.h"
#include "menu/economy/daily_rewards.h"
#include "menu/economy/deity_purchase.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"
#include "platform/services/consent.h"
#include "platform/services/daily_rewards.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class Currencies : public GameTest {
 protected:
  Currencies() { game.Launch(); }

  static void Offer(Node button) { Panel("Shop", button).Layer(UiLayer::Dialogue).Build(); }
};

TEST_F(Currencies, ADeityIsRefusedOneShortAndSoldAtItsPrice) {
  // Consent comes first, because the purchase is looked up in the analytics at the end.
  Consent::Global().SetGranted(true);
  Ref<GameObject> choose;
  Ref<PurchaseObject> purchase;
  Offer(Column(PrimaryButton("Worship").Into(choose).Hidden(), DeityBuyButton("Alata", choose).Into(purchase)));

  // The price is read from the button: one less is refused, and adding that one later leaves
  // exactly 0 after the sale.
  Profile().prestige = purchase->PurchasePrice() - 1;
  Play("tap Buy Alata\nexpect Not Enough\nback");
  EXPECT_FALSE(Profile().alata);

  Profile().prestige += 1;
  Play("tap Buy Alata\nexpect Worship");
  EXPECT_TRUE(Profile().alata);
  EXPECT_EQ(Profile().prestige, 0);
  EXPECT_FALSE(game.CanTap("Buy Alata"));
  EXPECT_NE(Files::Read(Analytics::kFileName).find("Varduna Purchased"), std::string::npos);
}

TEST_F(Currencies, ACosmeticIsPaidForInItsOwnCurrency) {
  Offer(BuyButton({70, PurchaseObject::Currency::GemDust})
            .Name("Buy Halo")
            .With<PurchaseCosmetic>([](PurchaseCosmetic& purchase) { purchase.itemId = "halo"; }));
  // Both balances start equal, so paying from the wrong one would show: 100 dust less 70 leaves
  // 30.
  Profile().gemDust = Profile().goldChips = 100;
  game.Tap("Buy Halo");
  EXPECT_TRUE(Profile().ContainsCustomizationItem(PremiumItemTypes::Hat, "halo"));
  EXPECT_EQ(std::pair(Profile().gemDust, Profile().goldChips), std::pair(30, 100));
}

TEST_F(Currencies, OneDailyRewardIsPaidOnEachCalendarDay) {
  DailyRewards& rewards = *Scenes::FindComponent<DailyRewards>();
  // The wording decides the currency: the first entry names both and pays gold, and the third pays
  // neither but still takes its turn, on the 9th.
  rewards.rewards = {{"Prestige GOLD", 1}, {"some prestige", 20}, {"Turnips", 300}};
  auto claimAt = [&](int day, int hour) {
    // The day and hour are captured by value, since the clock is still read after this call has
    // returned.
    DateTime::SetClock([=] { return DateTime::From({2026, 3, day, hour}); });
    rewards.Claim();
    return std::pair(Profile().goldChips, Profile().prestige);
  };
  EXPECT_EQ(claimAt(2, 23), std::pair(1, 0));
  EXPECT_EQ(claimAt(2, 23), std::pair(1, 0));
  EXPECT_EQ(claimAt(1, 12), std::pair(1, 0)) << "turning the clock back";
  EXPECT_EQ(claimAt(3, 0), std::pair(1, 20));
  EXPECT_EQ(claimAt(9, 0), std::pair(1, 20));
  EXPECT_EQ(claimAt(10, 0), std::pair(2, 20)) << "the table starts over";

  Preferences::Load();  // as the next launch finds them, had the game been killed
  // The claim on the 10th must have been saved by itself, as loading brings back only what was
  // written. The first entry was paid last, so day 2 is next.
  EXPECT_FALSE(rewards.CanClaim());
  EXPECT_EQ(rewards.nextDay(), 2);
}

}  // namespace
}  // namespace Kolvane
