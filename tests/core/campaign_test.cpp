#include "support/campaign_test.h"

#include <filesystem>

#include "core/api/game_saver.h"
#include "core/api/game_state.h"
#include "core/api/tutorial_helper.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "playtest/child_process.h"
#include "playtest/monkey.h"

namespace Kolvane {
namespace {

TEST(Campaign, TheSameSeedPlaysTheSameCampaign) {
  const TemporaryFolder results;
  const auto play = [&](std::string name, int seed) {
    return Job{name, [&results, name, seed] {
                 Driver game({.seed = seed});
                 StartCampaign(game);
                 Player(game, PlayerKind::steady).PlayUntilDay(3);
                 GetSystem<IGameSaver>().Save(false);
                 // By its full path, so that each game's data folder stays its own: the games save their
                 // preferences as they end, and three in one folder would save them through one name at once.
                 Files::WritePath(results.path() + "/" + name, CampaignDigest());
                 return true;
               }};
  };
  ASSERT_TRUE(RunApart({play("first", 7), play("again", 7), play("other", 8)}, 3));
  EXPECT_FALSE(std::filesystem::exists(results.path() + "/preferences.txt")) << "a game saved in the results";
  Files::SetFolder(results.path());
  EXPECT_EQ(Files::Read("first"), Files::Read("again"));
  EXPECT_NE(Files::Read("first"), Files::Read("other"));
}

bool InGameScene() { return Scenes::Active().name == kGameScene; }

// A reload, or anything else that wants the campaign, comes after the player has found its way back from the menu.
TEST_F(CampaignTest, APlayerThatLeftForTheMainMenuComesBackBeforeItStops) {
  Play("tap Settings\ntap Main Menu");
  game.WaitUntil("the main menu", [] { return Scenes::Active().name == kMainMenuScene; });
  Player(game, PlayerKind::idle).PlaySeconds(0);
  EXPECT_TRUE(InGameScene());
  EXPECT_TRUE(FindSystem<IGameSaver>());
}

class FirstLaunch : public GameTest {
 protected:
  FirstLaunch() : GameTest({.firstLaunch = true}) {}
};

TEST_F(FirstLaunch, ASteadyPlayerFollowsTheTutorialIntoTheGame) {
  StartCampaign(game);
  Player(game, PlayerKind::steady).PlayUntilDay(1);
  EXPECT_FALSE(TutorialOn());
  EXPECT_EQ(DataReference::Day(), 1);
}

class TournamentRun : public CampaignTest {
 protected:
  TournamentRun() : CampaignTest(GameModes::Tournament) {}
};

// Leaving would end the run for good, since a tournament is never saved.
TEST_F(TournamentRun, TheMonkeyStaysInIt) {
  Generator dice(5);
  Monkey monkey(game, dice);
  for (int action = 0; action < 60 && InGameScene(); ++action) {
    if (!game.CanTap("Main Menu")) Play("tap Settings");
    monkey.Act();
  }
  EXPECT_TRUE(InGameScene());
  EXPECT_FALSE(monkey.tries().contains("Main Menu"));
}

TEST_F(CampaignTest, OnlyTheDebugOptionOffersThePanel) { EXPECT_FALSE(game.CanTap("Debug")); }

class DebugPanelTest : public GameTest {
 protected:
  DebugPanelTest() : GameTest({.debug = true}) { StartCampaign(game); }
};

TEST_F(DebugPanelTest, ItsCommandsChangeTheCampaign) {
  const int potatoes = DataReference::PlayerPotatoCount();
  const int happiness = DataReference::Happiness();
  const int troops = CapitalProvince().armySize();
  Play("tap Debug\ntap Paused\ntap Potatoes +10000\ntap Army +450\ndebug getMinusHappyM8 2.9\ntap Close");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(DataReference::PlayerPotatoCount(), potatoes + 10000);
  EXPECT_EQ(DataReference::Happiness(), happiness - 2);
  EXPECT_EQ(CapitalProvince().armySize(), troops + 450);
  EXPECT_THROW(RunDebugCommand("getRichM8"), ArgumentError);
}

}  // namespace
}  // namespace Kolvane
