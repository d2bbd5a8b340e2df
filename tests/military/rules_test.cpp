/*
 * Checks the arithmetic of war without a campaign or a running game: troop counts, casualties,
 * siege garrisons, reachable targets, tactic texts and champion scores. The tests build small
 * armies or parameter sets by hand and compare results exactly, so rounding and limits are part of
 * what they fix. The casualty tests share one set of per-troop figures, which makes their results
 * comparable with each other.
 */
#include <gtest/gtest.h>
#include "military/api/player_targets.h"
#include "military/battles/battle_outcome.h"
#include "military/battles/casualties.h"
#include "military/champions/champion_class.h"
#include "military/tactics/tactic_texts.h"
#include "playtest/error_watch.h"

namespace Kolvane {
namespace {

// Wounds that fell one infantry, one ranged and one artillery troop; the casualty tests divide by
// these.
constexpr TroopCounts kFirstGeneration = {22, 14, 1};

TEST(ArmyTest, CountsNeverGoBelowZero) {
  ArmyClass army(Factions::Red, {5, 5, 5});
  army.Remove({9, 2, 0});
  // The parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(army.Counts(), (TroopCounts{0, 3, 5}));
  // An expected error is announced before the call that raises it, here SetRanged(-5). Remove
  // clamps 5 - 9 to 0 with no such announcement.
  ExpectError("Ranged count set was detected to be below 0. Corrected. Info: Army Class: Inf - 0, Range - 0, Art - 5");
  army.SetRanged(-5);
  ExpectError("Calling for an out-of range index in ArmyClass!");
  EXPECT_EQ(army.Item(5), 0);
}

TEST(CasualtiesTest, WoundsFallOnOneTroopTypeAfterAnother) {
  ArmyClass army(Factions::Russet, {10, 10, 3});
  // Ten infantry absorb 220 of the 300 wounds, and the remaining 80 fell five ranged at 14 each.
  // The 10 left over do not pass on to the artillery.
  EXPECT_EQ(KillVictoriousAttackers(army, {300, kFirstGeneration}), (TroopCounts{10, 5, 0}));
  EXPECT_EQ(army.Counts(), (TroopCounts{0, 5, 3}));

  ArmyClass hardened(Factions::Russet, {100, 0, 0});
  // An infantry bonus of 1 doubles 22 to 44, and 500 / 44 = 11.4 is cut to 11.
  EXPECT_EQ(KillVictoriousAttackers(hardened, {500, kFirstGeneration, {1, 0, 0}})[0], 11);
}

TEST(CasualtiesTest, DefendersKeepTheirSurvivors) {
  ArmyClass ours(Factions::Russet, {40, 0, 0});
  EXPECT_EQ(KillVictoriousPlayerDefenders(ours, {500, kFirstGeneration}, 0.5)[0], 11);

  ArmyClass garrison(Factions::Red, {10, 10, 0});
  // The bonuses of 9 have no effect here: at ten times the health only one infantry would fall.
  // All ten are beaten, but a quarter is kept, 2.5 cut to 2, and 7.5 fallen are reported as 7.
  EXPECT_EQ(KillVictoriousGarrison(garrison, {300, kFirstGeneration, {9, 9, 9}}, 0.25), (TroopCounts{7, 5, 0}));
  EXPECT_EQ(garrison.Counts(), (TroopCounts{2, 5, 0}));
}

TEST(CasualtiesTest, TheBeatenRoundDifferentlyAndNeverMultiply) {
  ArmyClass enemy(Factions::Red, {10, 0, 0});
  ArmyClass player = enemy;
  ArmyClass lucky = enemy;
  KillBeatenEnemy(enemy, 0.25);
  KillBeatenPlayer(player, 0.25);
  // From 10 troops a quarter is 2.5, which gives the enemy 3 and the player 2. A share above 1 is
  // capped at the whole army.
  KillBeatenPlayer(lucky, 1.5);
  EXPECT_EQ(enemy.inf, 3);
  EXPECT_EQ(player.inf, 2);
  EXPECT_EQ(lucky.inf, 10);
}

TEST(SiegeWaveTest, TheGarrisonFollowsTheOwnersMeans) {
  EXPECT_EQ(NextWaveGarrison(3000, 4, 1 + 0.3 + 0.3, 2000), (TroopCounts{376, 227, 113}));
  EXPECT_EQ(NextWaveGarrison(3000, 4, 1 + 0.3 + 0.3, 600), (TroopCounts{210, 210, 113}));
  EXPECT_EQ(NextWaveGarrison(-1, 4, 1.6, 2000), (TroopCounts{100, 50, 0}));
}

TEST(PlayerTargetsTest, TheRimFollowsTheLand) {
  PlayerTargetsSystem land;
  const Hex_Coordinate first(5, 5), second(6, 5), beyond(7, 5), behind(4, 5);
  land.AddTargetChoice(first);
  land.AddTargetChoice(second);
  // Two adjoining cells have 6 + 6 neighbours; less each other and the two they share counted
  // twice, that leaves 8.
  EXPECT_EQ(land.AvailableTargets().size(), 8u);
  EXPECT_FALSE(land.IsAvailableTarget(second));
  EXPECT_TRUE(land.IsAvailableTarget(beyond));

  land.RemoveTargetChoice(second);
  EXPECT_TRUE(land.IsAvailableTarget(second));
  EXPECT_TRUE(land.IsAvailableTarget(behind));
  EXPECT_FALSE(land.IsAvailableTarget(beyond));
  land.RemoveTargetChoice(first);
  EXPECT_TRUE(land.AvailableTargets().empty());

  land.AddTargetChoice(Hex_Coordinate(0, 0));
  // A corner cell has three neighbours on the map instead of six.
  EXPECT_EQ(land.AvailableTargets().size(), 3u);
}

TEST(TacticTextsTest, CodesReadAsSentences) {
  // Codes and values pair up by position. The chance list has one entry, so only the first text
  // gets a chance prefix, and the unknown code 99 gives an empty text.
  const Tactic_Parameter aspect({2, 2, 11, 15, 18, 21, 99}, {0.25, -0.25, 0.1, 0, -0.5, 0.4, 1}, {0.5});
  const std::vector<std::string> expected = {"50% Chance: +25% Attacking RangedAP ",
                                             "-25% Attacking RangedAP ",
                                             "+10% Defending ArtilleryHP ",
                                             "+0% Defending HP ",
                                             "-0.5 Battle Rate",
                                             "40% Survivors",
                                             ""};
  for (int effect = 0; effect < 7; ++effect) EXPECT_EQ(EffectText(aspect, effect), expected[effect]);
  EXPECT_EQ(RequirementText(11), "Must be aligned to the yelows.");
  EXPECT_EQ(BattleRateText(Tactic_Class::kUnstatedBattleRate), "");
}

TEST(ChampionScoresTest, MissingTargetsAndEmptyGarrisonsAreSafe) {
  using Scores = std::array<int, 4>;
  // The alias is needed because the comma in the array type would split the macro's arguments.
  // Without targets, two of the four scores are -10000 instead of an error.
  EXPECT_EQ(ScoreChampionActions({.capitalTroops = 4}, {}), (Scores{-10000, 24, -10000, -7}));
  EXPECT_EQ(ScoreChampionActions({.capitalTroops = 14, .ownTroops = 20, .bordersRival = true, .rivalTroops = 45},
                                 {0, 1, 2, 3}),
            (Scores{-10000, 7, 35, 24}));
  EXPECT_GT(ScoreChampionActions({.morale = 0}, {})[kTrainTroops], 1000);
}

}  // namespace

}  // namespace Kolvane
