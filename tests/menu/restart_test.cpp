// A player's first evenings with the game, each in a process of its own, which leaves only its files to the next.

#include "core/api/data_handler.h"
#include "core/api/game_saver.h"
#include "core/api/sacrifice_data.h"
#include "core/api/world_data.h"
#include "main_menu_test.h"
#include "map/api/figure_components.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/files.h"
#include "playtest/player.h"
#include "support/read_only_folder.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {
namespace {

// Begins from the state of a first launch. What a child process did reaches the test itself
// through files alone, hence the Preferences::Load() before a test reads a preference or opens the
// menu after one.
class Restarts : public MainMenuTest {
 protected:
  Restarts() : MainMenuTest({.firstLaunch = true}) {}

  // Doing nothing at all would not earn the price of a skill.
  void RuleAWhileAndThenIdleToTheEnd() {
    Player(game, PlayerKind::steady).PlayUntilDay(20);
    Player idle(game, PlayerKind::idle);
    // One day at a time, so that the loop ends soon after campaign_outcome is set; day 90 bounds
    // it if the campaign does not end, and the wait below then fails.
    for (int day = 21; day <= 90 && Preferences::GetInt("campaign_outcome") == 0; ++day) idle.PlayUntilDay(day);
    game.WaitUntil(
        "the last page", [this] { return game.CanTap("Main Menu"); }, 30);
  }
};

TEST_F(Restarts, TheFirstCampaignPaysOnceForASkillThatTheSecondHas) {
  InItsOwnProcess([&] {
    ExpectError("localCloudGame");
    game.Launch();
    Play("expect I am Murphy\nfollow-tutorial");
    LeaveCampaign();
    // The second tap takes back the first: it sets tutorial to 0 and rivalTutorialDone to 1, as
    // the Settings tests in road_test.cpp check.
    Play("tap Settings\ntap Tutorial in the next campaign\ntap Tutorial in the next campaign");
  });
  InItsOwnProcess([&] {
    OpenMenu();
    TapIntoCampaign("Continue");
    RuleAWhileAndThenIdleToTheEnd();
  });
  Preferences::Load();
  const int gain = Preferences::GetInt("prestige_gain");
  // Green Thumb costs 20, so with less the purchase in the next process could not be made.
  ASSERT_GE(gain, 20);
  InItsOwnProcess([&] {
    OpenMenu();
    Play("tap Skills\ntap Green Thumb\ntap Unlock");
  });

  Preferences::Load();
  OpenMenu();
  // Opening the menu in the process above paid the gain. If this second opening paid it again, the
  // profile would hold 2 * gain - 20.
  EXPECT_EQ(Profile().prestige, gain - 20);
  EXPECT_FALSE(game.CanTap("Continue"));
  BeginCampaign();
  EXPECT_EQ(GetData<WorldData>().tapReward, 21);
}

TEST_F(Restarts, WhatWasBoughtAndChosenIsKept) {
  // Without these the launch would be a first one, which goes straight into a campaign instead of
  // to the menu.
  Preferences::SetInt("firstTime", 0);
  Preferences::SetInt("firstTimeAskPrivacy", 0);
  Preferences::SetInt("tutorial", 0);
  Preferences::Save();
  InItsOwnProcess([&] {
    OpenMenu();
    Profile().prestige = 700;
    Profile().goldChips = 400;
    // A box whose content is already settled, so that the Top Hat is there to be put on in the
    // Wardrobe.
    Profile().commonLootboxSave = {{{PremiumItemTypes::Hat, "top_hat"}}};
    game.Tap("Deity");
    Swipe(2);
    Play("tap Buy Heideniere\ntap Worship\ntap Shop\ntap Buy Common Shovel\ntap Collect\nback");
    Play("tap Wardrobe\ntap Top Hat\ntap Skills\ntap Incidents\ntap The White Citadel\ntap Buy With Gold");
  });

  Preferences::Load();
  OpenMenu();
  // Heideniere takes 600 of the 700 prestige, and what is tapped after it takes the remaining 100
  // and the 400 gold.
  EXPECT_EQ(Profile().prestige + Profile().goldChips, 0);
  EXPECT_TRUE(Profile().IncidentIsUnlocked(IncidentType::WhiteCitadel));
  BeginCampaign();
  EXPECT_EQ(GetData<SacrificeData>().deityCode, 2);
  const GameObject& leader = Scenes::FindComponent<CharacterPotatoController>()->object();
  EXPECT_EQ(leader.GetComponentInChildren<Potato_Rig_Controller>()->specialCrown->picture(), "figure/hats/top_hat");
}

// Whatever is lost with them, the folder still says that this is no first launch.
TEST_F(Restarts, DamagedPreferencesLeaveTheCampaignAndTheProfileToContinue) {
  InItsOwnProcess([&] {
    for (const char* done : {"rivalTutorialDone", "siegeTutorialDone"}) Preferences::SetInt(done, 1);
    for (const char* due : {"firstTime", "firstTimeAskPrivacy", "tutorial"}) Preferences::SetInt(due, 0);
    OpenMenu();
    Profile().prestige = 45;
    BeginCampaign();
    Player(game, PlayerKind::idle).PlayUntilDay(3);
    LeaveCampaign();
  });

  ExpectError("The preferences were damaged");
  // The length is given because the second byte is zero, where a plain C string would end; 16
  // takes in the literal's own closing zero.
  Files::Write("preferences.txt", std::string("\x93\0firstTime\t\xff\n\x01", 16));
  Preferences::Load();
  OpenMenu();
  EXPECT_EQ(Profile().prestige, 45);
  TapIntoCampaign("Continue");
  EXPECT_EQ(GetData<WorldData>().day, 3);
  EXPECT_TRUE(Files::Exists("preferences.txt.damaged"));
}

// As when the folder was made by another user, or lies on a disk mounted to be read only.
TEST_F(Restarts, AFolderThatMayOnlyBeReadIsPlayedInAndSaysSoOnce) {
  InItsOwnProcess([&] {
    for (const char* done : {"rivalTutorialDone", "siegeTutorialDone"}) Preferences::SetInt(done, 1);
    for (const char* due : {"firstTime", "firstTimeAskPrivacy", "tutorial"}) Preferences::SetInt(due, 0);
    OpenMenu();
    BeginCampaign();
    GetData<WorldData>().completeAttackCountdown = 77;
    LeaveCampaign();
  });
  const std::string campaign = Files::Read(SAVE_FILE_NAME);
  const ReadOnlyFolder readOnly(Files::folder());
  // A superuser, for one, is not held back by a folder's permissions, and the test would then
  // prove nothing.
  if (!readOnly.made()) GTEST_SKIP() << "This user cannot make a folder that it may not write in.";

  InItsOwnProcess([&] {
    for (const char* failed : {"The preferences were not saved", "EncryptedDataControllerContainer", "Saving failed"})
      ExpectError(failed);
    game.Launch();
    Play("expect A Locked Cellar\ntap Play On");
    WaitForMenu();
    TapIntoCampaign("Continue");
    EXPECT_EQ(GetData<WorldData>().completeAttackCountdown, 77);
    Play("focus-lost\nfocus-gained\nwait 1");
    // A save made on losing focus fails quietly, while the one that the player asks for says why.
    EXPECT_FALSE(game.Shows("could not be saved"));
    Play("tap Save\nexpect It is not allowed to write there\nwait 3");
    LeaveCampaign();
    EXPECT_FALSE(game.Shows("A Locked Cellar"));
    BeginCampaign();
  });
  // Neither the failed saves nor the new campaign changed the saved one.
  EXPECT_EQ(Files::Read(SAVE_FILE_NAME), campaign);
}

}  // namespace
}  // namespace Kolvane
