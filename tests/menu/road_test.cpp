/*
 * Drives the main menu as a player would, by taps, swipes and drags, and checks which campaign
 * starts, which is continued and what is paid. Tests set preferences and save files before
 * OpenMenu, because an ended campaign is paid, and a backup brought forward as the main file, when
 * the menu opens. Choices such as deityCode and difficultyCode are kept in preferences, and the
 * tests read them back there or from the data of the running campaign. The Settings tests cover
 * volumes, tutorials, links and leaving a campaign.
 */
#include <filesystem>

#include "capital/api/victory.h"
#include "core/api/all_save_classes.h"
#include "core/api/data_handler.h"
#include "core/api/game_saver.h"
#include "core/api/sacrifice_data.h"
#include "core/api/world_data.h"
#include "main_menu_test.h"
#include "menu/api/data_transfer.h"
#include "menu/road/difficulty_picker.h"
#include "menu/road/world_menu.h"
#include "platform/audio/audio.h"
#include "platform/scene/time.h"
#include "platform/serialization/serializer.h"
#include "platform/services/game_services.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "support/log_capture.h"

namespace Kolvane {
namespace {

using Road = MainMenuTest;

const ModeInformation& Mode() { return GetSystem<IManageGameModeSetUp>().ModeInfo(); }

class FirstLaunch : public MainMenuTest {
 protected:
  FirstLaunch() : MainMenuTest({.firstLaunch = true}) {}
};

TEST_F(FirstLaunch, GoesStraightIntoAnEasyCampaignAndPaysNothing) {
  ExpectError("The localCloudGame could not be accessed");
  // An outcome and a gain like these are paid when the menu opens after a campaign, yet here the
  // prestige must stay 0.
  Preferences::SetInt("campaign_outcome", 2);
  Preferences::SetInt("prestige_gain", 99);
  game.Launch();
  EXPECT_EQ(Scenes::Active().name, kGameScene);
  EXPECT_EQ(GetController<IGameStateController>().CurrentGameState(), GameStates::Gameplay);
  EXPECT_EQ(Mode().CurrentDifficulty, Difficulty::Easy);
  EXPECT_EQ(Preferences::GetInt("firstTime", 1), 0);
  EXPECT_EQ(Profile().prestige, 0);
}

TEST_F(Road, ACampaignIsLeftContinuedEndedAndPaidForOnce) {
  OpenMenu();
  EXPECT_FALSE(game.CanTap("Continue"));
  BeginCampaign();
  GetData<WorldData>().localPrestige = 4000;
  GetSystem<IGameSaver>().Save(true);
  GetSystem<IGameSaver>().Save(false);
  LeaveCampaign();

  TapIntoCampaign("Continue");
  EXPECT_EQ(GetData<WorldData>().localPrestige, 4000);
  GetSystem<IManageVictoryOptions>().PlayerLose(DefeatTypes::Sacrifice);
  // Read after the defeat, which is what sets it, and required to be large so that a payment of
  // nothing cannot pass for one made once.
  const int gain = Preferences::GetInt("prestige_gain");
  ASSERT_GE(gain, 1000);
  game.WaitUntil(
      "the last page", [this] { return game.CanTap("Main Menu"); }, 30);
  game.Tap("Main Menu");
  WaitForMenu();
  // The payment is on disk as soon as the menu is back, not first at the next loss of focus.
  EXPECT_EQ(Deserialize<EncryptedData>(Files::Read("encr.fry"))->prestige, gain);

  OpenMenu();
  EXPECT_EQ(Profile().prestige, gain);
  EXPECT_EQ(Preferences::GetInt("times_played"), 1);
  EXPECT_FALSE(game.CanTap("Continue"));
  EXPECT_FALSE(Files::Exists(kManualBackupFileName));
  EXPECT_EQ(Scenes::Roots().front()->GetComponentsInChildren<DataTransferSingleton>().size(), 1u);
}

TEST_F(Road, ATournamentsAwardSparesTheBackupOfAnotherCampaign) {
  const LogCapture log;
  Files::Write(AUTO_SAVE_BACKUP_FILE_NAME, "an older campaign");
  Preferences::SetInt("GameMode", ToInt(GameModes::Tournament));
  Preferences::SetInt("campaign_outcome", 2);
  Preferences::SetInt("prestige_gain", 2500);
  OpenMenu();
  EXPECT_EQ(Profile().prestige, 2500);
  EXPECT_TRUE(log.Has("rating prompt"));
  EXPECT_TRUE(std::ranges::find(GameServices::achievements(), "Prestigious", &Achievement::name)->unlocked);
  EXPECT_FALSE(game.CanTap("Continue"));

  // Not a campaign that could be read, so it keeps its name, and the campaign falls back as it would without it.
  OpenMenu();
  EXPECT_TRUE(game.CanTap("Continue"));
  EXPECT_EQ(Files::Read(AUTO_SAVE_BACKUP_FILE_NAME), "an older campaign");
  // An unreadable backup is not brought forward, so there is still no main file, though Continue
  // is offered.
  EXPECT_FALSE(Files::Exists(SAVE_FILE_NAME));
}

// The main file can be missing after a new campaign was begun, or after a tournament. Which backup is continued is
// read from them, whatever their times say.
TEST_F(Road, WithoutAMainFileContinueTakesTheBackupFurthestIntoTheCampaign) {
  const auto write = [](const char* name, int day, const char* campaign, int secondsAgo) {
    const Shared<AllSaveClasses> records = MakeShared<AllSaveClasses>();
    records->World_Data->day = day;
    records->World_Data->campaignId = campaign;
    Files::Write(name, Serialize(records));
    // Sets the file's time back, so that a choice by the newest file would show up as a wrong day.
    std::filesystem::last_write_time(Files::PathOf(name),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
  };
  // A null campaign, as in kMissing, means that the file is not written.
  const struct Backup {
    int day;
    const char* campaign;
    int secondsAgo;
  } kMissing{};
  // One backup alone is taken, whichever it is. Within campaign a the higher day wins, 7 over 5,
  // even when its file is an hour older. Between campaigns a and b the days say nothing about
  // which is further on, and the automatic one is taken.
  const struct {
    Backup automatic, manual;
    const char* continued;
  } cases[] = {
      {{5, "a", 20}, kMissing, AUTO_SAVE_BACKUP_FILE_NAME},      {kMissing, {5, "a", 20}, kManualBackupFileName},
      {{5, "a", 0}, {7, "a", 3600}, kManualBackupFileName},      {{5, "a", 3600}, {7, "a", 0}, kManualBackupFileName},
      {{7, "a", 3600}, {5, "a", 0}, AUTO_SAVE_BACKUP_FILE_NAME}, {{5, "a", 0}, {7, "b", 0}, AUTO_SAVE_BACKUP_FILE_NAME},
      {{5, "", 3600}, {7, "", 0}, AUTO_SAVE_BACKUP_FILE_NAME}};
  for (const auto& files : cases) {
    // The previous case left a main file behind, which would be continued in place of either
    // backup.
    for (const char* name : {SAVE_FILE_NAME, AUTO_SAVE_BACKUP_FILE_NAME, kManualBackupFileName}) Files::Delete(name);
    for (const auto& [name, backup] :
         {std::pair(AUTO_SAVE_BACKUP_FILE_NAME, files.automatic), std::pair(kManualBackupFileName, files.manual)}) {
      if (backup.campaign) write(name, backup.day, backup.campaign, backup.secondsAgo);
    }
    const Backup& continued = files.continued == kManualBackupFileName ? files.manual : files.automatic;
    OpenMenu();
    EXPECT_TRUE(game.CanTap("Continue")) << &files - cases;
    // Opening the menu has put the chosen backup under the main file's name; its day, 5 or 7,
    // tells which one it was.
    EXPECT_EQ(Deserialize<AllSaveClasses>(Files::Read(SAVE_FILE_NAME))->World_Data->day, continued.day)
        << &files - cases;
  }
}

TEST_F(Road, EveryModeAndDifficultyStarts) {
  using enum GameModes;
  const std::pair<GameModes, Difficulty> cases[] = {{Standard, Difficulty::Easy},      {Shortened, Difficulty::Normal},
                                                    {Hectic, Difficulty::Hard},        {Infinite, Difficulty::Crazy},
                                                    {Standard, Difficulty::Legendary}, {Hectic, Difficulty::Deathwish}};
  for (const auto& [mode, difficulty] : cases) {
    OpenMenu();
    // The number of swipes is the enumerator's value, so the pages must follow the order of the
    // enum and begin at its zero. The difficulties below work alike.
    Swipe(ToInt(mode));
    game.Tap("New Campaign");
    Swipe(ToInt(difficulty));
    TapIntoCampaign("Begin");
    EXPECT_EQ(std::pair(Mode().CurrentGameMode, Mode().CurrentDifficulty), std::pair(mode, difficulty));
  }
  OpenMenu();
  Swipe(ToInt(Tournament));
  game.Tap("New Campaign");
  TapIntoCampaign("Enter the Tournament");
  // A tournament has no difficulty to pick and is Crazy; with the six above it makes seven
  // campaigns started.
  EXPECT_EQ(std::pair(Mode().CurrentGameMode, Mode().CurrentDifficulty), std::pair(Tournament, Difficulty::Crazy));
  EXPECT_EQ(Preferences::GetInt("campaignsStarted"), 7);
}

TEST_F(Road, ACustomCampaignTakesItsOptionsAndNotTheHiddenDifficulty) {
  OpenMenu();
  game.Tap("New Campaign");
  // Picked and then left by Back. The custom campaign must not take it over, so difficultyCode is
  // Normal at the end.
  Swipe(ToInt(Difficulty::Deathwish));
  game.Back();
  Swipe(ToInt(GameModes::Custom));
  Play("tap New Campaign\nexpect Prestige Multiplier: x0.00\ntap Attack bonus More");
  for (int i = 0; i < 9; ++i) game.Tap("Rival cities More");
  TapIntoCampaign("Begin");

  GameModeCustomizationOptions expected;
  expected.baseBlightGain = 11;
  expected.cityGenerationCount = 14;
  expected.enemyAPModifier = 1.1f;
  // Comparing the serialised forms also checks the options not named above, which must keep their
  // defaults.
  EXPECT_EQ(Serialize(Mode().Options), Serialize(MakeShared<GameModeCustomizationOptions>(expected)));
  EXPECT_EQ(Preferences::GetInt("difficultyCode"), ToInt(Difficulty::Normal));
}

TEST_F(Road, EveryWayIntoANewCampaignWarnsOfTheSavedOne) {
  for (const GameModes mode : {GameModes::Standard, GameModes::Tournament, GameModes::Custom}) {
    OpenMenu();
    Swipe(ToInt(mode));
    for (const bool saved : {false, true}) {
      // The file changes while the menu stays open, so the warning must be decided at the tap.
      // That the file exists is enough, as its text is no readable campaign.
      saved ? Files::Write(SAVE_FILE_NAME, "a campaign") : Files::Delete(SAVE_FILE_NAME);
      Play("tap New Campaign\nwait 0.5");
      EXPECT_EQ(game.Shows("replaces the one you have saved"), saved) << EnumName(mode);
      game.Back();
    }
  }
}

// A main file that cannot be deleted would come back before the new campaign; the player is told, and nothing changes.
TEST_F(Road, NoNewCampaignBeginsOverAMainFileThatCannotBeDeleted) {
  std::filesystem::create_directory(Files::PathOf(SAVE_FILE_NAME));
  OpenMenu();
  const int started = Preferences::GetInt("campaignsStarted");
  Play("tap New Campaign\ntap Begin\nexpect cannot be deleted, so no new campaign can begin over it\nwait 1");
  EXPECT_NE(Scenes::Active().name, kGameScene);
  EXPECT_EQ(Preferences::GetInt("campaignsStarted"), started);
  EXPECT_TRUE(std::filesystem::is_directory(Files::PathOf(SAVE_FILE_NAME)));
}

TEST_F(Road, ADragChangesTheModeOnlyWhileNothingCoversIt) {
  OpenMenu();
  const Ref<World_Menu> world = Scenes::FindComponent<World_Menu>();
  // Shows first that a drag of this length does move to another mode; otherwise the loop would
  // also pass if drags did nothing.
  Play("drag 800 1200 300 1200\nwait 1\nback\nexpect World Select");
  EXPECT_EQ(world->SelectedMode, GameModes::Tournament);
  for (const std::string cover : {"New Campaign", "Settings", "Deity", "Shop"}) {
    Play("tap " + cover + "\ndrag 800 200 300 200\nwait 1\nback\nwait 1");
    EXPECT_EQ(world->SelectedMode, GameModes::Tournament) << cover;
  }
}

TEST_F(Road, EachStarIsEarnedOnItsOwn) {
  OpenMenu();
  Profile().SetGreatestVictoryPoint(Difficulty::Easy, GameModes::Infinite, 20000);
  Profile().SetGreatestVictoryPoint(Difficulty::Normal, GameModes::Infinite, 500000);
  Swipe(ToInt(GameModes::Infinite));
  Play("tap New Campaign\nexpect Top Easy Infinite Score: 20000\nexpect 40000 Points For Next Star");
  const DifficultySelectionScript& picker = *Scenes::FindComponent<DifficultySelectionScript>();
  // Normal's 500000 lights the star at index 1 while the one before it stays dark, as Easy's 20000
  // falls short.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(picker.starImages[i]->picture(), i == 1 ? picker.star : picker.noStar);
  Swipe(1);
  EXPECT_FALSE(game.Shows("Next Star"));
}

TEST_F(Road, ALockedDeityIsNotTakenAlongButABoughtOneIs) {
  OpenMenu();
  game.Tap("Deity");
  Swipe(5);
  EXPECT_TRUE(game.Shows("Not for sale"));
  EXPECT_FALSE(game.CanTap("Worship"));
  // Looking at a deity sets deityCode even while it is locked; leaving the page with a locked one
  // puts it back to 0.
  EXPECT_EQ(Preferences::GetInt("deityCode"), 5);
  game.Back();
  EXPECT_EQ(Preferences::GetInt("deityCode"), 0);

  Profile().prestige = 600;
  game.Tap("Deity");
  Swipe(2);
  Play("tap Buy Heideniere\ntap Worship\nexpect Heideniere, Deity of the Harvest");
  BeginCampaign();
  EXPECT_EQ(GetData<SacrificeData>().deityCode, 2);
}

TEST_F(Road, ADeityThatACloudLoadTakesAwayIsNotTakenAlong) {
  OpenMenu();
  Play("tap Cloud\nexpect no cloud copy\ntap Save to Cloud\nexpect Skill levels\nback");
  // Granted after the copy went to the cloud, so loading that copy takes it away while it is being
  // worshipped, and deityCode must fall back to 0.
  Profile().espirit = true;
  game.Tap("Deity");
  Swipe(1);
  Play("tap Worship\ntap Cloud\ntap Load from Cloud\nwait 1\nback");
  EXPECT_EQ(Preferences::GetInt("deityCode"), 0);
}

using Settings = MainMenuTest;

TEST_F(Settings, OnlyThePlayerChangesThePreferences) {
  Preferences::SetFloat("GlobalMusicVolume", 0.25f);
  Preferences::SetInt("rivalTutorialDone", 0);
  OpenMenu();
  EXPECT_EQ(Audio::volume(AudioGroup::Music), 0.25f);
  game.Tap("Settings");
  EXPECT_EQ(Preferences::GetInt("rivalTutorialDone"), 0);

  Play("tap Effects Volume\ntap The Blighted may rise\ntap Tutorial in the next campaign");
  // The tap lands near the middle of the slider, hence about 0.5 and not an exact value.
  EXPECT_NEAR(Preferences::GetFloat("GlobalSoundVolume"), 0.5f, 0.05f);
  EXPECT_EQ(Audio::volume(AudioGroup::Effects), Preferences::GetFloat("GlobalSoundVolume"));
  EXPECT_EQ(Preferences::GetInt("allowBlighted", 1), 0);
  EXPECT_EQ(std::pair(Preferences::GetInt("tutorial"), Preferences::GetInt("siegeTutorialDone")), std::pair(1, 0));
  game.Tap("Tutorial in the next campaign");
  EXPECT_EQ(std::pair(Preferences::GetInt("tutorial"), Preferences::GetInt("rivalTutorialDone")), std::pair(0, 1));
}

TEST_F(Settings, TheLinksLeadOnlyToTheGamesOwnServer) {
  OpenMenu();
  Play("tap Settings\nexpect The game is offline");
  EXPECT_FALSE(game.CanTap("Privacy Policy"));

  // Set before the menu opens again. Nothing is expected to answer there, so requests fail and log
  // an error.
  setenv("KOLVANE_SERVER", "https://127.0.0.1:1/", 1);
  ExpectError(".php");
  OpenMenu();
  Play("tap Settings\ntap Privacy Policy");
  EXPECT_EQ(game.host().openedUrls(), std::vector<std::string>{"https://127.0.0.1:1/privacy.html"});
}

TEST_F(Settings, ACampaignThatCannotBeSavedIsNotLeft) {
  OpenMenu();
  BeginCampaign();
  // A folder with this name blocks the save, which needs the name for a file of its own. The
  // player must stay in the campaign, and the same button works once the folder is gone.
  std::filesystem::create_directory(Files::PathOf(SAVE_FILE_NAME) + ".new");
  ExpectError(SAVE_FILE_NAME);
  Play("tap Settings\ntap Main Menu\nexpect could not be saved\nwait 1");
  EXPECT_EQ(Scenes::Active().name, kGameScene);
  std::filesystem::remove(Files::PathOf(SAVE_FILE_NAME) + ".new");
  game.Tap("Main Menu");
  WaitForMenu();
  EXPECT_TRUE(game.CanTap("Continue"));
}

TEST_F(Settings, HoldTheCampaignUntilClosed) {
  OpenMenu();
  BeginCampaign();
  game.Tap("Settings");
  // The open page holds the pause, so closing it must let time run again.
  EXPECT_TRUE(Time::IsPaused());
  game.Back();
  EXPECT_FALSE(Time::IsPaused());
}

}  // namespace
}  // namespace Kolvane
