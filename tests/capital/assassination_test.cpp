/*
 * Stages attempts on the leader's life and checks who wins them, by counting lives left and
 * attempts fought off. An attempt needs a number of taps within a few seconds; too few cost one of
 * three lives, and losing the last ends the campaign. Chance is off by default in the fixture, so
 * tests start attempts themselves, except for the one that makes them certain in order to measure
 * the waiting times. Menus, panels and tutorials are laid over a running attempt to see whether it
 * pauses, goes on or is dropped.
 */
#include "capital/api/assassination.h"

#include "ai/api/intatergence_data.h"
#include "capital/capital_test.h"
#include "core/api/happiness_data.h"
#include "core/api/tutorial_helper.h"
#include "factions/api/faction_data.h"
#include "playtest/map_driving.h"
#include "playtest/war_driving.h"

namespace Kolvane {
namespace {

IManageAssassinationAttempt& Attempts() { return GetSystem<IManageAssassinationAttempt>(); }
int SavedCount() { return Preferences::GetInt("total_saved_assassinations"); }

class AssassinationTest : public CapitalTest {
 protected:
  void Tap(int times) {
    for (int tap = 0; tap < times; ++tap) game.Tap("Assassination");
  }

  // Six seconds are enough for the attempt to be decided, so lives and the saved count can be read
  // right afterwards.
  void Face(int needed, int taps) {
    Attempts().AssassinationAttempt(needed);
    Tap(taps);
    PassSeconds(6);
  }

  bool UnderAttack() { return game.Shows("Assassin!"); }
};

TEST_F(AssassinationTest, ExactlyEnoughTapsSaveTheLeaderAndOneFewerCostsALife) {
  Face(5, 5);
  EXPECT_EQ(Attempts().playerHealth(), 3);
  EXPECT_EQ(SavedCount(), 1);
  Face(5, 4);
  game.Expect("2 Left Until Game Ends");
  EXPECT_EQ(SavedCount(), 1);
  PassSeconds(2);
  EXPECT_FALSE(game.CanTap("Assassination"));
}

TEST_F(AssassinationTest, TheLastLifeEndsTheCampaignEvenIfAMenuInterruptsTheFall) {
  Attempts().SetPlayerHealth(1);
  // The menu opens 4.3 seconds in, during the fall, and the ending still has to come once it is
  // closed.
  Play("assassin 5\nwait 4.3\ntap Overview\nwait 3\nback\nexpect You Were Assassinated!");
  EXPECT_EQ(Preferences::GetInt("campaign_outcome"), 1);
}

TEST_F(AssassinationTest, OnlyARunningAttemptCanBeBrokenOffAndThatCountsAsSaved) {
  // With nothing running this must neither count as saved nor protect against the next attempt,
  // which still costs a life.
  Attempts().CancelAssassination();
  Face(5, 0);
  EXPECT_EQ(Attempts().playerHealth(), 2);

  GetData<IntatergenceData>().GloriousPropaganda = true;
  GetData<HappinessData>().happinessRegenLimit = 100;
  // One below the limit, so the gain from breaking off the attempt has to stop at 100.
  DataReference::SetHappiness(99);
  Attempts().AssassinationAttempt(5);
  Attempts().CancelAssassination();
  EXPECT_FALSE(UnderAttack());
  PassSeconds(6);
  EXPECT_EQ(Attempts().playerHealth(), 2);
  EXPECT_EQ(DataReference::Happiness(), 100);
}

TEST_F(AssassinationTest, CertainAttemptsRespectTheOpeningTheRunningOneAndTheCooldown) {
  FactionOf(Factions::Red).SetSaltiness(50);
  // Overrides the zero set by the fixture. The first attempt then comes in the eleventh second.
  GetData<WorldData>().assassinationProbModifier = 1000;
  PassSeconds(10);
  EXPECT_FALSE(UnderAttack());
  PassSeconds(1);
  ASSERT_TRUE(UnderAttack());

  // A menu holds the attempt, and closing it lets no second one start.
  Play("tap Assassination\ntap Sacrifice\nwait 10\nback\nwait 2\nexpect x1");
  PassSeconds(20);
  EXPECT_EQ(Attempts().playerHealth(), 2);
  EXPECT_FALSE(UnderAttack());
  PassSeconds(4);
  EXPECT_TRUE(UnderAttack());
}

// The panels over the map leave the clock running, so the attempt stands in front of them, where taps reach it.
TEST_F(AssassinationTest, AnAttemptCanBeFoughtOffOverEveryPanelThatLeavesTheClockRunning) {
  const auto openOn = [this](std::string_view land, std::string_view button) {
    // Copies the two views, since the parameters are gone by the time the panel is opened. The
    // text they point to is made of literals and lives on.
    return [=, this] {
      TapCell(game, NearestLand(land));
      game.Tap(button);
    };
  };
  const auto openRaiders = [this] {
    FactionOf(Factions::Green).discovered = true;  // or its leader would greet us first
    Hex_Info& victim = EnemyNextDoor(Factions::Russet, {}, 1);
    RaidFrom(EnemyNextDoor(Factions::Green, {20, 0, 0}), victim);
    TapCell(game, victim);
    game.Expect("Raiders!");
  };
  const std::pair<std::string_view, std::function<void()>> panels[] = {
      {"Build", openOn("own", "Build")},
      {"Espionage", openOn("enemy", "Spy")},
      {"Attack", openOn("enemy", "Attack")},
      {"Raiders!", openRaiders},
      {"Happiness", [this] { game.Tap("Happiness"); }}};
  for (const auto& [panel, open] : panels) {
    SCOPED_TRACE(panel);
    open();
    Attempts().AssassinationAttempt(3);
    EXPECT_TRUE(game.Shows("Assassin! Tap here, fast!"));
    Tap(3);
    game.Wait(6);
    EXPECT_EQ(Attempts().playerHealth(), 3);
    game.Back();
  }
  // One saved attempt for each of the five panels.
  EXPECT_EQ(SavedCount(), 5);
}

TEST_F(AssassinationTest, TheMainTutorialWaitsForTheTaps) {
  Preferences::SetInt("tutorial", 1);
  GetSystem<ITutorialHelper>().EnableTutorialObjects();
  Play("assassin 5\nwait 8");
  // The attempt is still waiting after 8 seconds, and five taps do not end it here; the sixth
  // does.
  Tap(5);
  EXPECT_TRUE(UnderAttack());
  Tap(1);
  game.Wait(2);
  EXPECT_EQ(SavedCount(), 1);
  EXPECT_EQ(Attempts().playerHealth(), 3);
}

TEST_F(AssassinationTest, ALaterLessonLeavesTheAttemptWithoutAnOutcome) {
  Attempts().AssassinationAttempt(5);
  // Switched on after the attempt has begun and without the main tutorial's preference. The
  // attempt vanishes, costing no life and adding nothing to the saved count.
  GetSystem<ITutorialHelper>().EnableTutorialObjects();
  game.Wait(7);
  EXPECT_EQ(Attempts().playerHealth(), 3);
  EXPECT_EQ(SavedCount(), 0);
  EXPECT_FALSE(game.CanTap("Assassination"));
}

}  // namespace
}  // namespace Kolvane
