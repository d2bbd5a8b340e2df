/*
 * Puts the champion Finn on a province next to the capital and follows his attacks, retreats and
 * death; two shorter tests cover relics and tactics. Summon attaches him to the province's object.
 * The tests then start a routine, set his health or fire an animation trigger, and let game time
 * pass before they look at the outcome.
 */
#include "core/api/debug_commands.h"
#include "military/api/brawler.h"
#include "military/champions/champion_script.h"
#include "military/champions/champion_spawner.h"
#include "military/relics/relic_manager.h"
#include "military/tactics/tactic_script.h"
#include "military/war_test.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"

namespace Kolvane {
namespace {

class ChampionTest : public WarTest {
 protected:
  static Champion_Script& Summon(Hex_Info& home) {
    const Champion_Class finn(100, 100, 5, 2, 2, Factions::Yellow, home.c(), home.n());
    return *Instantiate(ChampionSpawner::ChampionTemplate(finn), home.object()).GetComponent<Champion_Script>();
  }
};

TEST_F(ChampionTest, HeTakesHisBuffsToTheProvinceThatHeWins) {
  Hex_Info& home = EnemyNextDoor(Factions::Yellow, {500, 0, 0});
  Champion_Script& champion = Summon(home);
  EXPECT_TRUE(home.HasModifier("Rousing Champion"));
  champion.rivalTarget = EnemyNextDoor(Factions::Red, {1, 0, 0}, 1);
  champion.StartRoutine(champion.AttackRival());
  PassSeconds(17);
  EXPECT_EQ(NextDoor(1).occupation(), Factions::Yellow);
  EXPECT_TRUE(NextDoor(1).champion() && NextDoor(1).HasModifier("Mobilized"));
  EXPECT_FALSE(home.champion() || home.HasModifier("Mobilized"));
}

TEST_F(ChampionTest, WithNowhereToGoHeStaysAndHisDeathPaysThePlayer) {
  Champion_Script& champion = Summon(EnemyNextDoor(Factions::Yellow, {}));
  // With a champion marked on every province of his faction, MoveToRandomSafe has no place left to
  // choose, so he must stay where he is.
  for (const Ref<Hex_Info>& province : LandOf(Factions::Yellow)) province->SetChampion(true);
  champion.MoveToRandomSafe();
  EXPECT_EQ(champion.currentHex.Get(), &NextDoor());
  champion.attributes.SetHealth(0);
  PassSeconds(25);
  EXPECT_TRUE(FactionOf(Factions::Russet).HasModifier("Oppressed Finn"));
  EXPECT_TRUE(FactionOf(Factions::Yellow).HasModifier("Humbled"));
}

TEST_F(ChampionTest, FinnThrowsHisOpponentOrRetreats) {
  Champion_Script& finn = Summon(EnemyNextDoor(Factions::Yellow, {}));
  // Held as a Ref because the throw destroys the opponent: the Ref then turns empty, which the
  // test checks, where a plain reference would dangle.
  const Ref<Battle_Potato_Script> opponent = SpawnBrawler(NextDoor(), BattleSide::Attacker, Factions::Russet);
  opponent->AllowPlayerNotificationOfDefeat = true;
  finn.EnemyRagDoll = opponent;
  finn.champAnimator->SetTrigger("Defend");
  game.Expect("Crushing Defeat");
  EXPECT_FALSE(opponent);

  AnswerPopups(game);
  finn.champAnimator->SetTrigger("Retreat");
  PassSeconds(2);
  EXPECT_FALSE(NextDoor().champion());
  EXPECT_EQ(finn.currentHex->occupation(), Factions::Yellow);
}

TEST_F(WarTest, ARelicIsClaimedByATapAndCountsOnce) {
  Relic_Manager& relics = *Scenes::FindComponent<Relic_Manager>();
  // With a single relic left, claiming it empties the supply, so the second uncoverRelic must put
  // nothing on the map. The call giveRelic(0) repeats the claim by hand and must change neither
  // value: 0.1 and 200 are the bonuses of one claim.
  relics.availiableRelics.resize(1);
  const double looting = Military().looting;
  relics.uncoverRelic(NextDoor().object());
  game.Tap("Relic");
  relics.giveRelic(0);
  EXPECT_EQ(FactionOf(Factions::Russet).infAP, 0.1);
  EXPECT_EQ(Military().looting, looting + 200);
  relics.uncoverRelic(NextDoor().object());
  EXPECT_FALSE(Scenes::FindComponent<Relic_Dingler>());
}

TEST_F(WarTest, TacticsCostPointsAndHaveRequirements) {
  Tactic_Script& tactics = *Tactic_Script::Instance();
  RunDebugCommand("getTacticPointsM8 70");
  tactics.screen->SetActive(true);
  Play("tap Root Ambush\ntap Unlock\nexpect TACTIC UNLOCKED\ntap Splendid\ntap Hash and Run");
  // Root Ambush takes 25 of the 70 points. The 45 that are left do not open Hash and Run until the
  // army reaches generation 3, and the tactic is tapped again before its button is tried.
  EXPECT_EQ(tactics.getTacticPoints(), 45);
  EXPECT_FALSE(game.CanTap("Unlock"));
  Army().Gen = 3;
  game.Tap("Hash and Run");
  EXPECT_TRUE(game.CanTap("Unlock"));
  EXPECT_TRUE(Tactic_Script::previewParameters(CapitalProvince().object())[13]);
  EXPECT_FALSE(Tactic_Script::previewParameters(CapitalProvince().object())[14]);
}

}  // namespace

}  // namespace Kolvane
