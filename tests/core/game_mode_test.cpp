/*
 * Starts campaigns in the various modes and checks the options they play by, before and after a
 * save and reload. The tests put misleading values in the preferences, or in the object that
 * carries custom options between scenes, and then reload: what the campaign still reports shows
 * whether it came from the save or from outside it.
 */
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "menu/api/data_transfer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/campaign_test.h"

namespace Kolvane {
namespace {

using GameModeTest = GameTest;

// Looks the system up at each call, so a check made after a reload does not use a reference from
// before it.
const ModeInformation& Mode() { return GetSystem<IManageGameModeSetUp>().ModeInfo(); }

TEST_F(GameModeTest, ModeAndDifficultySetTheOptionsAndSurviveReloads) {
  // The difficulty asked for is not always the one played: Custom turns Legendary into Normal, and
  // Tournament turns Easy into Crazy.
  const struct {
    GameModes mode;
    Difficulty asked, played;
    float prestige;
    int days;
    double income;
    float blighted;
  } cases[] = {
      {GameModes::Standard, Difficulty::Easy, Difficulty::Easy, 0.25f, 90, 1.75, 1},
      {GameModes::Standard, Difficulty::Deathwish, Difficulty::Deathwish, 2, 90, 6, 6},
      {GameModes::Shortened, Difficulty::Normal, Difficulty::Normal, 1, 60, 1, 2},
      {GameModes::Hectic, Difficulty::Hard, Difficulty::Hard, 2.25f, 90, 2.25, 3},
      {GameModes::Infinite, Difficulty::Easy, Difficulty::Easy, 0, -1, 1.75, 1},
      {GameModes::Custom, Difficulty::Legendary, Difficulty::Normal, 0.1f, 90, 1, 2},
      {GameModes::Tournament, Difficulty::Easy, Difficulty::Crazy, 1.5f, 25, 2.75, 4},
  };
  for (const auto& expected : cases) {
    StartCampaign(game, expected.mode, expected.asked);
    // A tournament is never saved, so it is checked only as started; the other modes are checked
    // again after one reload and after two.
    for (int reloads = 0; reloads <= (expected.mode == GameModes::Tournament ? 0 : 2); ++reloads) {
      SCOPED_TRACE(EnumName(expected.mode) + " after " + std::to_string(reloads) + " reloads");
      if (reloads > 0) {
        // Preferences that name another mode and difficulty must lose to what the save holds.
        Preferences::SetInt("GameMode", ToInt(GameModes::Tournament));
        Preferences::SetInt("difficultyCode", ToInt(Difficulty::Crazy));
        SaveAndReload(game);
      }
      EXPECT_EQ(Mode().CurrentGameMode, expected.mode);
      EXPECT_EQ(Mode().CurrentDifficulty, expected.played);
      EXPECT_EQ(Mode().PrestigeMultiplier, expected.prestige);
      EXPECT_EQ(CampaignOptions().TimeVictory, expected.days);
      EXPECT_EQ(CampaignOptions().enemyBonusPotatoGainModifier, expected.income);
      EXPECT_EQ(CampaignOptions().blightedFactionDifficultyModifier, expected.blighted);
    }
  }
}

TEST_F(GameModeTest, StartEffectsAreGivenOnce) {
  StartCampaign(game, GameModes::Hectic, Difficulty::Deathwish);
  // The values are read after the reload, where effects given a second time and added to the first
  // would show.
  SaveAndReload(game);
  const FactionData& red = FactionOf(Factions::Red);
  EXPECT_EQ(red.ResearchLevel(), 6);
  EXPECT_EQ(red.attackRivalBonusProbability, 50);
  EXPECT_TRUE(red.HasModifier("Deathwish"));
  EXPECT_EQ(FactionOf(Factions::Russet).ResearchLevel(), 0);
  EXPECT_FALSE(FactionOf(Factions::Russet).HasModifier("Deathwish"));
}

TEST_F(GameModeTest, ACustomCampaignKeepsItsOwnOptions) {
  GameObject& carrier = Scenes::ActiveRoot().AddChild("Carrier");
  // The carrier must outlive the scene it is made in, since Instance is used again once the
  // campaign has started.
  Scenes::KeepAcrossScenes(carrier);
  DataTransferSingleton::Instance = carrier.AddComponent<DataTransferSingleton>();
  DataTransferSingleton::Instance->customGameModeOptions = MakeShared<GameModeCustomizationOptions>(33);
  StartCampaign(game, GameModes::Custom);
  // A campaign that took its options from the carrier again on loading would now report 44 days.
  DataTransferSingleton::Instance->customGameModeOptions = MakeShared<GameModeCustomizationOptions>(44);
  SaveAndReload(game);
  EXPECT_EQ(CampaignOptions().TimeVictory, 33);
}

TEST_F(GameModeTest, AnOldSaveTakesItsModeFromThePreferences) {
  StartCampaign(game, GameModes::Standard, Difficulty::Hard);
  // With this version in the save, the mode is read from the preferences: 60 days are those of
  // Shortened, where the Standard campaign that was started has 90.
  GetData<WorldData>().lastVersion = "1.10.0";
  Preferences::SetInt("GameMode", ToInt(GameModes::Shortened));
  SaveAndReload(game);
  EXPECT_EQ(CampaignOptions().TimeVictory, 60);
  EXPECT_EQ(Mode().PrestigeMultiplier, 1);
}

TEST(GameModeOptions, PrestigeGainIsZeroBelowAnyFloor) {
  GameModeCustomizationOptions options;
  EXPECT_EQ(options.prestigeGain(), 0);
  options.sacrificeMultiplier = 1;
  EXPECT_NEAR(options.prestigeGain(), 2.2884, 0.0001);
  // The sacrifice multiplier is still 1 here, so the negative salt gain outweighs its 2.2884 and
  // the result stops at zero.
  options.factionSaltGain = -2;
  EXPECT_EQ(options.prestigeGain(), 0);
}

}  // namespace
}  // namespace Kolvane
