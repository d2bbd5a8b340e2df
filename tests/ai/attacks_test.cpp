/*
 * Checks how computer factions choose whom to attack, how long a battle lasts, and who holds the
 * province and gains points afterwards. `StartBattle` scripts the length of a battle as it begins.
 * A test then ticks the attack manager alone through those seconds, scripts the deciding draw and
 * ticks once more, for the draw is made in that last tick. Raids on the player are counted in the
 * raid handler's list instead.
 */
#include "ai/ai_test.h"
#include "ai/api/ai_base_values.h"
#include "ai/attacks/attack_choice.h"
#include "ai/attacks/faction_attack_manager.h"
#include "capital/api/victory_points.h"
#include "factions/api/relations.h"
#include "military/api/brawler.h"
#include "military/api/raids.h"
#include "notifications/api/notification_save_data.h"
#include "platform/base/numbers.h"
#include "special_events/api/blight.h"
#include "special_events/api/special_event_data.h"

namespace Kolvane {
namespace {

class AttacksTest : public AiTest {
 protected:
  static FactionAttack_Manager& Attacks() { return GetSystem<FactionAttack_Manager>(); }
  static FactionData& Reds() { return FactionOf(Red); }
  static int Brawlers(const Hex_Info& province) {
    return Count(province.object().GetComponentsInChildren<Battle_Potato_Script>());
  }

  // Red, with 160 troops, attacks 40 of White's for 15 seconds. White's potatoes count as 200 more.
  static Hex_Info& StartBattle() {
    Resettle(Red, 1, {100, 50, 10});
    Hex_Info& target = *Extension_Methods::FindSurroundingLand(NextDoor()).at(0);
    target.FactionChange(White);
    target.ChangeArmy(TroopCounts{40, 0, 0}, false);
    FactionOf(White).Potatoes = 600;
    Random::Script({15});
    Attacks().FactionAttackIfPossible(Red, target);
    return target;
  }
};

TEST_F(AttacksTest, DesireAddsUpGrudgesBordersAndRest) {
  const float temper = 1.5f * static_cast<float>(FactionDescriptions().Behaviour(Red).Aggressive);
  const auto desire = [temper](Factions victim, int days) {
    Reds().daysSinceLastAttack = days;
    // Temper and a fixed 5 are taken off, so the numbers below are only what grudges, ties and
    // days of rest add.
    return AttackDesire(Red, victim, 2) - temper - 5;
  };
  Reds().saltiness = 30;
  Reds().attackRussetBonusProbability = 4;
  Reds().Rival = White;
  Reds().attackRivalBonusProbability = 7;
  Reds().Alignment = Yellow;
  Extension_Methods::GetValue(Reds().AttackFactionsBonusProbability(), Green)->value = 9;
  // Salt counts against the player alone: 30 + 4 = 34. A rival adds 50 and its own bonus, 50 + 7 =
  // 57, and an ally takes 50 off. One day of rest adds nothing, eleven add 20, and fewer than one
  // cost 25 or 50 unless the cooldown is ignored.
  EXPECT_EQ(desire(Russet, 1), 34);
  EXPECT_EQ(desire(White, 1), 57);
  EXPECT_EQ(desire(Yellow, 1), -50);
  EXPECT_EQ(desire(Green, 1), 9);
  EXPECT_EQ(desire(Blighted, 11), 20);
  EXPECT_EQ(desire(Purple, 0), -25);
  EXPECT_EQ(desire(Purple, -1), -50);
  Reds().ignoreAttackCooldown = true;
  EXPECT_EQ(desire(Purple, -1), 0);
}

TEST_F(AttacksTest, ASaltyNeighbourRaidsThePlayerUnlessSwornOrUnarmed) {
  Resettle(Red, 1);
  // With all other land around it empty, the player is the only one left for Red to attack.
  for (const Ref<Hex_Info>& land : Extension_Methods::FindSurroundingLand(NextDoor())) {
    if (!land->IsPlayers()) land->FactionChange(NoFaction);
  }
  const auto raids = [] {
    Attacks().FactionAttackIfPossible(Red);
    return Count(GetSystem<IRaidHandler>().currentRaidPositionList());
  };
  Reds().daysSinceLastAttack = 1;
  Reds().saltiness = 200;
  EXPECT_EQ(raids(), 0) << "it has no troops";
  // An attempt that comes to nothing leaves the days of rest as they were; only a real raid sets
  // them to -1.
  EXPECT_EQ(Reds().daysSinceLastAttack, 1);

  NextDoor().army()->SetInfantry(50);
  FactionOf(Russet).Alignment = Red;
  GetData<WorldData>().alignmentValue = 100;
  EXPECT_EQ(raids(), 0) << "it is sworn";
  GetData<WorldData>().alignmentValue = 99;

  // The desire is measured without salt first, since each point of salt adds one to it. The raid
  // needs 75: were the desire 20.5, the salt would be 54 here, which makes 74.5, and one more
  // point gives 75.5.
  Reds().saltiness = 0;
  Reds().saltiness = CeilToInt(75 - AttackDesire(Red, Russet, 1)) - 1;
  EXPECT_EQ(raids(), 0) << "it is a point short";
  ++Reds().saltiness;
  EXPECT_EQ(raids(), 1);
  EXPECT_EQ(Reds().daysSinceLastAttack, -1);
  EXPECT_EQ(NextDoor().armySize(), 50);
}

TEST_F(AttacksTest, TheAttackerWinsWithADrawUpToItsPoints) {
  Hex_Info& target = StartBattle();
  // Two thirds of each kind stay at home, rounded down: 100, 50 and 10 become 66, 33 and 6. The
  // odds still rest on all 160.
  EXPECT_EQ(NextDoor().army()->Counts(), (TroopCounts{66, 33, 6}));
  EXPECT_TRUE(target.beingAttacked());
  EXPECT_EQ(Brawlers(target), 2);
  Tick<FactionAttack_Manager>(15);
  Random::Script({160});
  Tick<FactionAttack_Manager>(1);
  EXPECT_EQ(target.occupation(), Red);
  EXPECT_FALSE(target.beingAttacked());
  EXPECT_EQ(Reds().VictoryPoints->KilledTroopsPoints(), 2);
  EXPECT_EQ(FactionOf(White).VictoryPoints->KilledTroopsPoints(), 3);
  PassSeconds(6);
  EXPECT_EQ(Brawlers(target), 0);
}

TEST_F(AttacksTest, TheDefenderWinsWithAHigherOneUnlessTheDiceAreLoaded) {
  // Without a bonus 160 is the last draw that wins for Red, and a `dieBonus` of 5 moves that to
  // 224. `StartBattle` sets both armies anew each time, so no round builds on the one before.
  for (const auto& [dieBonus, draw, owner] : {std::tuple{0, 161, White}, {5, 225, White}, {5, 224, Red}}) {
    Reds().dieBonus = dieBonus;
    Hex_Info& target = StartBattle();
    Tick<FactionAttack_Manager>(15);
    Random::Script({draw});
    Tick<FactionAttack_Manager>(1);
    EXPECT_EQ(target.occupation(), owner) << draw;
  }
}

TEST_F(AttacksTest, AProvinceThatChangedHandsMeanwhileIsLeftAlone) {
  Hex_Info& target = StartBattle();
  target.FactionChange(Russet);
  // Garrison and potatoes go too, so that a strong defence cannot be the reason why Red fails to
  // take the province.
  FactionOf(White).Potatoes = 0;
  target.ChangeArmy(TroopCounts{}, false);
  Tick<FactionAttack_Manager>(16);
  EXPECT_TRUE(target.IsPlayers());
  EXPECT_FALSE(target.beingAttacked());
  EXPECT_EQ(Brawlers(target), 0);
}

TEST_F(AttacksTest, ACityHoldsOutForFiveAndAHalfDaysMore) {
  Hex_Info& city = EnemyCityNextDoor(White, {});
  Random::Script({29});
  Attacks().FactionAttackIfPossible(Red, city);
  Reload();
  // The scripted 29 seconds and 330 more for the city, five and a half days of 60 seconds. Reading
  // it after a reload shows that the length is saved as well.
  EXPECT_EQ(GetData<FactionOverarchingData>().AIBattles.at(0)->TotalSeconds(), 359);
}

TEST_F(AttacksTest, TheCrusadeCountsTheAttackAndTheVoteCountsTheWin) {
  NotificationSaveData& events = GetData<NotificationSaveData>();
  events.VolcanoData->EventStarted = events.MagnaData->EventStarted = true;
  events.MagnaData->CONFactions = {Red};
  events.MagnaData->PROFactions = {White};
  StartBattle();
  // These points come as soon as the attack begins, before anything is decided.
  EXPECT_EQ(Reds().VolcanoEventPoints, 10);
  Tick<FactionAttack_Manager>(15);
  Random::Script({0});
  Tick<FactionAttack_Manager>(1);
  EXPECT_EQ(events.MagnaData->conPoints, 15);
  EXPECT_EQ(events.MagnaData->proPoints, 0);
}

TEST_F(AttacksTest, TheBlightedTakeTheirTurnsOnceTheyHaveRisen) {
  for (const Ref<Hex_Info>& province : LandOf(White)) GetSystem<IBlightSystem>().AddBlightToTile(*province);
  GetSystem<IBlightedFactionSystem>().CreateBlight();
  Resettle(Blighted, 1, {50, 0, 0});
  FactionData& blighted = FactionOf(Blighted);
  blighted.Potatoes = blighted.Colonists = 0;
  PassSeconds(25);
  EXPECT_GT(blighted.Potatoes, 0) << "they have farmed";
  EXPECT_LE(blighted.daysSinceLastAttack, 0);
  EXPECT_FALSE(GetSystem<IRaidHandler>().currentRaidPositionList().empty());
}

TEST_F(AttacksTest, ABattleGoesOnAfterAReload) {
  // The place is kept rather than the province, because the reload builds the provinces anew and a
  // reference to the old one would dangle.
  const Hex_Coordinate place(StartBattle());
  Tick<FactionAttack_Manager>(3);
  Reload();
  EXPECT_EQ(Brawlers(ProvinceAt(place)), 2);
  // 3 + 12 makes 15 ticks, so the battle is still on; the seconds before the reload count, and the
  // sixteenth tick ends it.
  Tick<FactionAttack_Manager>(12);
  EXPECT_TRUE(ProvinceAt(place).beingAttacked());
  Random::Script({160});
  Tick<FactionAttack_Manager>(1);
  EXPECT_EQ(ProvinceAt(place).occupation(), Red);
}

}  // namespace
}  // namespace Kolvane
