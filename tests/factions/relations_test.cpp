/*
 * Tests for the player's alignment with one faction and rivalry with another, and for the pages
 * that show them. Each is a value in WorldData: as it crosses its benchmarks, modifiers are put on
 * and taken off, so the tests move the value up and down and check that everything returns to
 * where it began. Opening the faction menu pauses the game, which is why several tests end by
 * asking whether time runs again.
 */
#include "factions/api/relations.h"
#include "construction/api/building_data.h"
#include "core/api/menu_manager.h"
#include "core/api/tutorial_helper.h"
#include "factions_test.h"
#include "platform/scene/time.h"
#include "research/api/research.h"

namespace Kolvane {
namespace {

using enum Factions;

class RelationsTest : public FactionsTest {
 protected:
  // Choosing an ally makes leaders speak. The popups are answered here, so that those a test
  // counts later are its own.
  void AlignWith(Factions ally) {
    GetSystem<IManagePlayerAlignment>().FinalizeAlignment(ally);
    AnswerPopups(game);
  }

  static void SetAlignment(int value) { GetSystem<IManagePlayerAlignment>().SetAlignmentValue(value); }
  // Reads the list meant for display. The effects themselves are checked through the campaign's
  // values.
  static Names Listed() { return NamesOf(GetData<FactionOverarchingData>().PlayerAlignmentModifiers); }

  void OpenPage(const std::string& button) {
    // The page for rivalries is offered only once some faction has a rival.
    FactionOf(Green).Rival = White;
    game.Tap("Factions");
    game.Tap(button);
  }
};

TEST_F(RelationsTest, ModifiersFollowTheBenchmarksBothWays) {
  struct Step {
    int value;
    Names listed;
    double efficiency;
  };
  AlignWith(White);
  const int saltGain = FactionOf(White).SaltGain;
  // The steps run in one campaign, so each starts from what the last one left. An effect that was
  // not fully undone, or was applied twice, would show in a later row; the final 0 closes the
  // circle.
  const std::vector<Step> steps = {
      {24, {}, 0},
      {80, {"Cultured", "Resonant", "Faithful", "Infrastructure"}, 0.25},
      {50, {"Resonant", "Faithful", "Infrastructure"}, 0.2},
      {40, {"Faithful", "Infrastructure"}, 0.1},
      {-60, {"Astray", "Disliked", "Infrastructure"}, -0.25},
      {-75, {"Astray", "Disliked", "Disorganized", "Infrastructure"}, -0.4},
      {-25, {"Astray", "Infrastructure"}, -0.1},
      {-24, {}, 0},
  };
  for (const Step& step : steps) {
    SetAlignment(step.value);
    // A load in the middle must not add the modifiers again, or the 0.2 would grow.
    if (step.value == 50) Reload();
    EXPECT_EQ(Listed(), step.listed) << step.value;
    EXPECT_NEAR(GetData<BuildingData>().devReduction, step.efficiency, kTolerance) << step.value;
  }
  // Gains in salt on the way down must be taken back as well.
  EXPECT_EQ(FactionOf(White).SaltGain, saltGain);
}

TEST_F(RelationsTest, ABestFriendDoesNotAttack) {
  AlignWith(Green);
  const int desire = FactionOf(Green).attackRussetBonusProbability;
  // Above the top of the scale. Moving to 100 afterwards must not take the 100000 off a second
  // time.
  SetAlignment(130);
  OpenPage("Our Alignment");
  game.Expect("You will no longer be attacked by the Green");
  EXPECT_FALSE(game.Shows("Reform"));
  SetAlignment(100);
  EXPECT_EQ(FactionOf(Green).attackRussetBonusProbability, desire - 100000);
  EXPECT_TRUE(Unlocked("Greatest of Friends"));
  SetAlignment(0);
  EXPECT_EQ(FactionOf(Green).attackRussetBonusProbability, desire);
  game.Expect("you're a stranger again");
}

TEST_F(RelationsTest, BetrayalComesOnceUntilItIsForgiven) {
  AlignWith(Red);
  // The order matters: the second row is silent because the first betrayal still counts. At -51 it
  // is not yet forgiven; at -50 it is, and the next fall brings it again.
  for (const auto& [before, speaks] : {std::pair{0, true}, {-51, false}, {-50, true}}) {
    SetAlignment(before);
    SetAlignment(-100);
    EXPECT_EQ(AnswerPopups(game) > 0, speaks) << before;
    // Repeated falls do not pile up the modifier.
    EXPECT_EQ(CountHeld(Red, "The Grand Betrayal"), 1);
  }
}

TEST_F(RelationsTest, WhatTheValueDidBeforeAnyChoiceIsUndoneByChoosing) {
  SetAlignment(-100);
  EXPECT_EQ(AnswerPopups(game), 0);
  // Without an ally nobody speaks, yet the low value already angers the others.
  EXPECT_EQ(FactionOf(Yellow).saltiness, 220);
  AlignWith(Red);
  EXPECT_EQ(FactionOf(Yellow).saltiness, 0);
  EXPECT_EQ(Listed(), Names{});

  const int desire = FactionOf(White).attackRussetBonusProbability;
  // The value now works for Red, the present ally, and makes it stop attacking. Changing to White
  // must lift that from Red without giving it to White.
  SetAlignment(100);
  AlignWith(White);
  EXPECT_EQ(FactionOf(White).attackRussetBonusProbability, desire);
  EXPECT_GT(FactionOf(Red).attackRussetBonusProbability, -1000);
}

TEST_F(RelationsTest, ThePlayerAlignsAndReformsByTapping) {
  // Planted so that the test can see aligning take it away.
  AddFactionModifier(Yellow, "Russet Alienation", ModifierImages::Astray, {{FactionModifierEffects::SaltinessGain, 1}});
  OpenPage("Our Alignment");
  Play("tap Align\ntap Leave\nexpect Hello friend!");
  EXPECT_EQ(CountHeld(Yellow, "Russet Alienation"), 0);

  SetAlignment(60);
  FactionOf(White).SetSaltiness(55);
  FactionOf(Yellow).SetSaltiness(10);
  Play("tap Reform\nexpect You will lose 40 saltiness from each faction.\ntap Enact");
  // The reform costs 50 of the 60, which leaves too little for another, so the button goes.
  EXPECT_EQ(GetData<WorldData>().alignmentValue, 10);
  EXPECT_EQ(FactionOf(White).saltiness, 15);
  // Losing 40 from 10 stops at zero.
  EXPECT_EQ(FactionOf(Yellow).saltiness, 0);
  EXPECT_FALSE(game.Shows("Reform"));
}

// The question has a Cancel, and the back key is it: nothing is reformed, and the page stays until the next press.
TEST_F(RelationsTest, TheBackKeyCancelsAReformAndLeavesThePageOpen) {
  AlignWith(Purple);
  // Just enough for a reform, so the button is there to be pressed.
  SetAlignment(50);
  const int points = GetSystem<IResearchMaster>().iPoints();
  OpenPage("Our Alignment");
  Play("tap Reform\nexpect Reform the Nation?\nback\nwait 0.5");
  EXPECT_FALSE(game.Shows("Reform the Nation?"));
  EXPECT_TRUE(game.Shows("Hello friend!"));
  EXPECT_EQ(GetData<WorldData>().alignmentValue, 50);
  // Enacting it would have given Purple's 15 points.
  EXPECT_EQ(GetSystem<IResearchMaster>().iPoints(), points);
  Play("back\nwait 0.5");
  EXPECT_FALSE(game.Shows("Hello friend!"));
}

TEST_F(RelationsTest, PurpleReformGivesResearch) {
  AlignWith(Purple);
  SetAlignment(50);
  const int points = GetSystem<IResearchMaster>().iPoints();
  OpenPage("Our Alignment");
  Play("tap Reform\nexpect 15 research points\ntap Enact");
  EXPECT_EQ(GetSystem<IResearchMaster>().iPoints(), points + 15);
}

TEST_F(RelationsTest, TheAllyCannotBeTheRivalAndSwipingPicksAnother) {
  AlignWith(Red);
  OpenPage("Our Rivalry");
  // The page opens on Red, the ally, which cannot be declared.
  EXPECT_FALSE(game.CanTap("Declare Rival"));
  // Dragging to the left brings up the next faction, White.
  Play("drag 800 1000 300 1000\nwait 1\ntap Declare Rival\ntap Leave\nexpect We will construct great statues");
  EXPECT_EQ(PlayerRival(), White);
}

TEST_F(RelationsTest, ClosingTheMenuUnderADialogueLeavesTheGameRunningAfterwards) {
  OpenPage("Our Rivalry");
  // The back key is pressed while the leader's dialogue is still open, so menu and dialogue close
  // in an unusual order. The pause must not outlast both.
  Play("tap Declare Rival\nback\nback\nback");
  AnswerPopups(game);
  Play("back\nback");
  EXPECT_FALSE(Time::IsPaused());
}

TEST_F(RelationsTest, TheMenuReopensOnTheLastFactionAndShowsWhatChangedAboveIt) {
  FactionOf(Purple).RevoltProgress = 40;
  AddFactionModifier(Purple, "Russet Passivism", ModifierImages::Astray, {{FactionModifierEffects::SaltinessGain, 1}});
  Play("tap Factions\ntap Purple\nexpect Progress: 40%");
  EXPECT_TRUE(Time::IsPaused());
  EXPECT_FALSE(game.Shows("Our Rivalry")) << "nobody has a rival yet";
  game.Back();
  EXPECT_FALSE(Time::IsPaused());

  OpenPage("Our Rivalry");
  // Going back uncovers the page beneath, which was built before the rival was declared. It must
  // still show Purple and must now list the new bonus without the old modifier.
  Play("tap Declare Rival\ntap Leave\nback\nexpect Progress: 40%\nexpect +2 Salt for Attacking No Faction");
  EXPECT_FALSE(game.Shows("Russet Passivism"));
}

TEST_F(RelationsTest, RivalryIsStrengthThatCoolsAndIsNotGrantedAgainByALoad) {
  const double attack = FactionOf(Factions::Russet).infAP;
  const double limit = GetData<MilitaryData>().forceLimitPercentBonus;
  AddRivalry(50);
  EXPECT_EQ(GetData<WorldData>().rivalValue, 0) << "there is no rival yet";

  OpenPage("Our Rivalry");
  Play("tap Declare Rival\ntap Leave");
  // Capped at 100, which gives the full +100% and +50%.
  AddRivalry(120);
  Play("expect +100% HP\nexpect +50%\nback\nback");
  EXPECT_TRUE(Unlocked("The Greatest Rivalry"));
  AddRivalry(-63);
  Reload();
  // 100 less 63 is 37. Without the cap it would be 57, and a load that granted the bonus again
  // would double it.
  EXPECT_NEAR(FactionOf(Factions::Russet).infAP, attack + 0.37, kTolerance);
  // Half of 37 is 18.5, cut to 18.
  EXPECT_NEAR(GetData<MilitaryData>().forceLimitPercentBonus, limit + 0.18, kTolerance);

  // Leaves 2, so that one day of cooling reaches zero, and the value does not go below it.
  AddRivalry(-35);
  DataReference::SetSec(1);
  PassDays(1);
  EXPECT_EQ(GetData<WorldData>().rivalValue, 0);
  EXPECT_NEAR(GetData<MilitaryData>().forceLimitPercentBonus, limit, kTolerance);
}

TEST_F(RelationsTest, ATutorialKeepsTheMenuShutUntilItPointsThere) {
  ITutorialHelper& tutorial = GetSystem<ITutorialHelper>();
  tutorial.EnableTutorialObjects();
  tutorial.MenuOnlyResearch();
  game.Tap("Factions");
  // The button is there, but tapping it opens nothing while the tutorial points at Research.
  EXPECT_EQ(GetController<IMenuController>().OpenMenuCount(), 0);
  tutorial.MenuOnlyFactions();
  game.Tap("Factions");
  game.Expect("Their ally");
}

}  // namespace
}  // namespace Kolvane
