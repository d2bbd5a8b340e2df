// Achievements, leaderboards, the cloud copy and consent: what works without the web server.

#include "core/api/data_handler.h"
#include "core/api/game_state.h"
#include "menu/api/profile.h"
#include "online/api/achievements.h"
#include "online/api/leaderboards.h"
#include "online/privacy/privacy.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"
#include "platform/services/consent.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "playtest/campaign.h"
#include "support/game_test.h"

namespace Kolvane {
namespace {

using LocalServices = GameTest;

TEST_F(LocalServices, ResultsShowOnTheirScreensAfterARestart) {
  // Runs in a child process, as EXPECT_EXIT does with its statement. Nothing the child holds in
  // memory reaches the test, so whatever shows after the launch below was read back from storage.
  auto firstRun = [&] {
    StartCampaign(game, GameModes::Standard, Difficulty::Normal);
    DataReference::SetHappiness(250);
    Play("days 1");
    auto& leaderboards = GetController<ILeaderboardController>();
    leaderboards.UpdateQuickestLeaderboard(50, 60);
    // The better result is entered second, here and in the points below, so that the order of
    // entry cannot pass for sorting.
    leaderboards.UpdateQuickestLeaderboard(41, 59);
    for (int points : {300, 27000}) leaderboards.UpdateStandardCampaignPointsLeaderboard(points);
    ReportAchievementProgress("Taxing Spree", 250);
    game.Quit();
    // Ends the child at once, without running static destructors or exit handlers. What is to be
    // kept must have been written by the time Quit returns.
    _exit(0);
  };
  EXPECT_EXIT(firstRun(), testing::ExitedWithCode(0), "");

  game.Launch();
  Play("tap Achievements\nexpect 1 of 54 unlocked\nexpect 250 / 10000");
  EXPECT_LT(game.Look().find("Overjoyed"), game.Look().find("Just the Beginning")) << "the unlocked come first";
  // The 59 entered with day 41 is shown as 1 s, which is 60 less 59.
  Play("back\ntap Leaderboards\nexpect Day 41, 1 s");
  const std::string seen = game.Look();
  EXPECT_LT(seen.find("Day 41"), seen.find("Day 50"));
  EXPECT_LT(seen.find("27000"), seen.find("300"));
}

TEST_F(LocalServices, TheProfileGoesToTheCloudAndComesBack) {
  game.Launch();
  Profile().goldChips = 4321;
  Play("tap Cloud\nexpect no cloud copy");
  // Without a copy there is nothing to load, so the button must not be on offer yet.
  EXPECT_FALSE(game.CanTap("Load from Cloud"));
  Play("tap Save to Cloud\nexpect 4321");
  // Cleared in memory, so that 4321 can only come back from the copy.
  Profile().goldChips = 0;
  Play("tap Load from Cloud\nwait 1");
  EXPECT_EQ(Profile().goldChips, 4321);

  // The answer to a request outlives the screen that made it.
  GetController<IHandleEncryptedData>().CloudLoadData();
  Scenes::Load(kMainMenuScene);
  // Nothing is compared after this. The test passes if the answer arrives within the second and
  // finds its screen gone without bringing the game down.
  game.Wait(1);
}

TEST_F(LocalServices, ACloudFailureGivesTheButtonsBackAndSaysWhyForTenSeconds) {
  game.Launch();
  Play("tap Cloud\nexpect no cloud copy");
  Files::Write("in the way", "");
  // The cloud folder now names a plain file, so nothing can be written inside it. The screen was
  // opened before this, so only the saving fails.
  setenv("KOLVANE_CLOUD_FOLDER", Files::PathOf("in the way").c_str(), 1);
  Play("tap Save to Cloud\nexpect could not be saved\nwait 9");
  EXPECT_TRUE(game.Shows("could not be saved") && game.CanTap("Save to Cloud") && !game.Shows("Waiting"));
  // 9 seconds and 1.5 make 10.5, just past the ten for which the message stays.
  game.Wait(1.5);
  EXPECT_FALSE(game.Shows("could not be saved"));
}

TEST_F(LocalServices, ACloudThatNeverOpensStillGivesTheButtonsBack) {
  Files::Write("in the way", "");
  // A folder below a plain file cannot be created, so here the cloud already fails to open, before
  // any saving.
  setenv("KOLVANE_CLOUD_FOLDER", (Files::PathOf("in the way") + "/cloud").c_str(), 1);
  ExpectError("Open cloud saved game failed");
  ExpectError("The localCloudGame could not be accessed");
  game.Launch();
  // The 11 seconds let the first message run out, so the second one must come from the tap on Load
  // from Cloud.
  Play("tap Cloud\nexpect could not be reached\nwait 11\ntap Load from Cloud\nexpect could not be reached");
  EXPECT_TRUE(game.CanTap("Save to Cloud") && !game.Shows("Waiting"));
  Play("tap Save to Cloud\nexpect could not be reached");
  EXPECT_TRUE(game.CanTap("Load from Cloud") && !game.Shows("Waiting"));
}

TEST_F(LocalServices, TheConsentDecisionGoesByRegionAndHistory) {
  using enum ConsentStatus;
  // Outside the region a player who never decided is granted consent unasked. Inside, such a
  // player is asked and stays Unknown until there is an answer, while one marked as having decided
  // but still Unknown is Revoked. An earlier Granted is left alone.
  const std::tuple<const char*, int, ConsentStatus, bool, ConsentStatus> cases[] = {
      // region, never decided, before, asked, after
      {"outside", 1, Unknown, false, Granted}, {"outside", 0, Unknown, false, Unknown},
      {"inside", 1, Unknown, true, Unknown},   {"inside", 0, Unknown, false, Revoked},
      {"inside", 0, Granted, false, Granted},
  };
  for (const auto& [region, neverDecided, before, asked, after] : cases) {
    setenv("KOLVANE_REGION", region, 1);
    // Region, mark and status are all set anew for each row, because the launch before has changed
    // what is stored.
    Preferences::SetInt("firstTimeAskPrivacy", neverDecided);
    Preferences::SetString("Global_DataPrivacyConsent", EnumName(before));
    game.Launch(kMainMenuScene);
    EXPECT_EQ(game.Shows("Your Privacy"), asked) << region << neverDecided;
    EXPECT_EQ(Consent::Global().status(), after) << region << neverDecided;
    // The mark is cleared even when the dialog has only been shown. A player inside the region who
    // leaves it unanswered is therefore in the fourth row at the next launch, and ends up Revoked
    // without being asked again.
    EXPECT_EQ(Preferences::GetInt("firstTimeAskPrivacy"), 0);
  }
}

TEST_F(LocalServices, AnalyticsAreKeptOnlyOnceTheDialogIsConfirmed) {
  Preferences::SetInt("firstTimeAskPrivacy", 1);
  game.Launch();
  Play("tap Let Me Choose\ntap Allow personalization\ntap Allow analytics");
  // Personalization is granted as soon as its toggle is tapped, while analytics, as the next check
  // shows, waits for Confirm.
  EXPECT_TRUE(PersonalizationConsentManager::Instance().IsGranted());
  Analytics::Send("too early");
  EXPECT_FALSE(Files::Exists(Analytics::kFileName));

  Play("tap Confirm\nexpect Toggle ID: toggle_analytics; Value: True\ntap OK");
  Analytics::Send("planted", {{"mode", GameModes::Hectic}});
  // Only the end is compared, since other events may stand before this one. The mode is written by
  // its name, not its number.
  EXPECT_TRUE(Files::Read(Analytics::kFileName).ends_with("\"mode\":\"Hectic\"}\n"));

  GetSystem<IDataConsentHandler>().PreviewDefaultConsentDialog(false);
  // Going back twice does not close the dialog; it has to be confirmed first.
  Play("back\nback\nexpect Your Consent\ntap Confirm\nback");
  EXPECT_FALSE(game.Shows("Consent"));
}

// However long the player plays with consent, the events of a new campaign are kept, and the full file before them.
TEST_F(LocalServices, AFullFileOfAnalyticsIsKeptAndANewOneBegun) {
  Consent::Global().SetGranted(true);
  const std::string line = "{\"event\":\"loaded_game\"}\n";
  // Filled with whole lines until less than one more line fits, so the next event of that length
  // or longer would go over the limit.
  std::string full;
  while (full.size() + line.size() <= Files::kMaxSmallFileBytes) full += line;
  Files::Write(Analytics::kFileName, full);
  StartCampaign(game, GameModes::Standard, Difficulty::Normal);
  EXPECT_EQ(Files::Read(Analytics::kEarlierFileName), full);
  const std::string events = Files::Read(Analytics::kFileName);
  EXPECT_NE(events.find("created_game"), std::string::npos) << events;
  // A small size shows that the file was begun anew and that the old lines were not copied into it
  // as well.
  EXPECT_LT(events.size(), 4096u);
}

}  // namespace
}  // namespace Kolvane
