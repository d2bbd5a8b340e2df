/*
 * Plays the wardrobe and the shop through scripted taps, then checks what became of them in the
 * profile and on the figures of a campaign. The profile is changed after OpenMenu has launched the
 * game, while preferences that the launch should find are set before it. The last test leaves the
 * taps aside and draws from the loot box system directly to measure the odds.
 */
#include "main_menu_test.h"
#include "map/api/figure_components.h"
#include "menu/api/customization.h"
#include "menu/cosmetics/item_tile.h"
#include "menu/cosmetics/loot_box_display.h"
#include "menu/cosmetics/loot_boxes.h"
#include "military/api/brawler.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/widget.h"
#include "support/log_capture.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {
namespace {

using Cosmetics = MainMenuTest;
constexpr PremiumItemTypes kHat = PremiumItemTypes::Hat;

// Needs a campaign in progress, as the controller must exist. It is looked up afresh on each call,
// so after leaving and continuing a campaign the tests see the new figure.
const Potato_Rig_Controller& Leader() {
  return *Scenes::FindComponent<CharacterPotatoController>()->object().GetComponentInChildren<Potato_Rig_Controller>();
}

TEST_F(Cosmetics, TheDefaultsAreGrantedOnceAndOnlyOwnedWeaponsGoToWar) {
  OpenMenu();
  OpenMenu();
  // The second launch must add nothing to what the first one granted.
  EXPECT_EQ(Profile().FetchListOfOwnedItems().size(), 7u);
  BeginCampaign();
  EXPECT_EQ(Battle_Potato_Script().ChooseWeapon(4)->WeaponImage, "figure/weapons/gladius");
}

TEST_F(Cosmetics, WhatIsChosenInTheWardrobeIsWornInCampaigns) {
  OpenMenu();
  Profile().gemDust = 100;
  Profile().AddOwnedCustomizationItem({PremiumItemTypes::Body, "frozen"});
  Play("tap Wardrobe\ntap Dig for More\ntap Buy Sprout");
  EXPECT_FALSE(game.CanTap("Buy Sprout"));
  Play(
      "back\ntap Sprout\ntap Bodies\ntap Frozen\ntap Collection\nexpect 1 out of 10 Lootbox Epic Items\nback\ntap "
      "World");
  BeginCampaign();
  EXPECT_EQ(Leader().specialCrown->picture(), "figure/hats/sprout");

  // The next menu has only the preferences to go by.
  LeaveCampaign();
  Play("tap Wardrobe\ntap Triangle Crown\ntap World");
  TapIntoCampaign("Continue");
  // The triangle crown takes the place of the sprout and is shown by crownFocus, so specialCrown
  // must be empty again. The body was not touched on this visit and must still be the frozen one.
  EXPECT_FALSE(Leader().specialCrown);
  EXPECT_EQ(Leader().crownFocus->picture(), "figure/hats/triangle_crown_focus");
  EXPECT_EQ(Leader().body->picture(), "figure/bodies/frozen");
}

TEST_F(Cosmetics, ACodeThatNamesNoItemWearsTheDefaultWithOneWarning) {
  Preferences::SetString(kHatCodeKey, "crown_of_a_later_version");
  Preferences::SetString(kBodyCodeKey, "hand_edited");
  const LogCapture log;
  OpenMenu();
  Play("tap Wardrobe\ntap Bodies\ntap Hats\ntap World\ntap Wardrobe\ntap Triangle Crown\ntap World");
  // One warning for each of the two bad codes, hat and body, however often the wardrobe and its
  // tabs are opened.
  EXPECT_EQ(log.Count("names no item of the wardrobe"), 2);
  BeginCampaign();
  EXPECT_EQ(Leader().crownFocus->picture(), "figure/hats/triangle_crown_focus");
  EXPECT_EQ(Leader().body->picture(), "figure/bodies/prime_russet");
}

TEST_F(Cosmetics, AShovelFindsWhatWasStoredAndPaysDustForDuplicates) {
  OpenMenu();
  Profile().goldChips = 1200;
  Profile().AddOwnedCustomizationItem({kHat, "wizard_hat"});
  // The wizard hat is already owned and the second top hat repeats the first, so two of the three
  // finds are duplicates, worth 400 dust together.
  Profile().legendaryLootboxSave = {{{kHat, "wizard_hat"}, {kHat, "top_hat"}, {kHat, "top_hat"}}};
  const auto rareBox = Profile().rareLootboxSave;
  Play("tap Shop\ntap Buy Ultimate Shovel\nexpect Duplicates\nexpect 400\nexpect Top Hat\ntap Collect");
  EXPECT_EQ(Profile().gemDust, 400);
  EXPECT_EQ(Profile().OwnedItemCount().at(kHat), 3);
  EXPECT_EQ(Profile().rareLootboxSave, rareBox);
  const Ref<LootBoxUIHandler> display = Scenes::FindComponent<LootBoxUIHandler>();
  // Collecting must empty the slots, or the pictures of this dig would still be there in the next
  // one.
  for (const auto& slot : display->lootBoxItemDisplay) EXPECT_EQ(slot->imageMask->object().ChildCount(), 0);

  // This box holds two items where the last held three, so a slot left over from the first dig
  // would show up as a Top Hat.
  Profile().legendaryLootboxSave = {{{kHat, "withdrawn"}, {kHat, "halo"}}};
  Play("tap Buy Ultimate Shovel\nexpect Halo\nwait 2");
  EXPECT_FALSE(game.Shows("Duplicates"));
  EXPECT_FALSE(game.Shows("Top Hat"));
  // The 1200 gold chips cover two shovels but not a third.
  Play("tap Collect\ntap Buy Ultimate Shovel\nexpect Not Enough");
}

TEST_F(Cosmetics, TheBackKeyLeavesADigAndNotTheShop) {
  OpenMenu();
  Profile().prestige = 200;
  // Being able to buy again after the first back shows that the shop stayed open; the last back,
  // with no dig in progress, leaves it.
  Play("tap Shop\ntap Buy Common Shovel\nwait 0.5\nback\ntap Buy Common Shovel\ntap Collect\nback");
  EXPECT_TRUE(game.CanTap("New Campaign"));
}

TEST_F(Cosmetics, TheShovelsKeepTheirOdds) {
  OpenMenu();
  constexpr int kBoxes = 3000;
  // Pointers into the profile, so that each round below reads the box stored at that moment.
  const std::array stored = {&Profile().commonLootboxSave, &Profile().rareLootboxSave, &Profile().legendaryLootboxSave};
  // The items of each rarity in an average box.
  const double expected[3][4] = {{0.8925, 0.3825, 0, 0}, {0.5125, 1.525, 0.2125, 0}, {0.4, 1.4, 0.9, 0.3}};
  for (int level = 0; level < 3; ++level) {
    std::array<double, 4> found{};
    for (int box = 0; box < kBoxes; ++box) {
      for (const auto& [kind, id] : **stored[level]) {
        const Shared<CustomizationObject> item = GetSystem<ICustomizationObjectList>().GetCustomization(kind, id);
        ASSERT_TRUE(item->availableForLootBox);
        found.at(ToInt(item->itemRarity)) += 1.0 / kBoxes;
      }
      // The box is counted before it is opened, and opening must store a new one, or the same draw
      // would be counted 3000 times.
      GetSystem<ILootBoxSystem>().OpenLootBox(level);
      GetSystem<ILootBoxSystem>().EndLootBox();
    }
    // For example, 1.4 items of rarity 1 in a box of level 2 make 4200 in 3000 boxes, and the
    // tolerance of 0.04 allows 120 more or fewer.
    for (int rarity = 0; rarity < 4; ++rarity) EXPECT_NEAR(found[rarity], expected[level][rarity], 0.04) << level;
  }
}

}  // namespace
}  // namespace Kolvane
