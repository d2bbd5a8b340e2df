/*
 * Registers three gallery entries that start in the main menu and bring up a daily reward, the
 * same reward after claiming, and a panel switched on directly.
 */
#include "menu/economy/purchase.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "playtest/gallery.h"

namespace Kolvane {
namespace {

void ShowThirdDailyReward(Driver& game) {
  // Stored before the tap, so the value is in place when the screen opens.
  Preferences::SetInt("daily_reward_day", 2);
  game.Tap("Daily");
}

void ShowClaimedDailyReward(Driver& game) {
  ShowThirdDailyReward(game);
  game.Tap("Claim");
}

void ShowNotEnough(Driver&) {
  SetActive(Scenes::FindComponent<InGameCurrencyPurchaseContainer>()->NotEnoughGoldPanel, true);
}

const Register<GalleryEntry> kDaily({"menu-daily-reward", InMainMenu, ShowThirdDailyReward});
const Register<GalleryEntry> kClaimed({"menu-daily-reward-claimed", InMainMenu, ShowClaimedDailyReward});
const Register<GalleryEntry> kNotEnough({"menu-not-enough", InMainMenu, ShowNotEnough});

}  // namespace
}  // namespace Kolvane
