/*
 * Plays raids and supply seizures around the capital through game services and simulated taps,
 * then checks what becomes of land, troops and menus. The fixture makes the neighbour at index 0
 * the raiders' home and the one at index 1 their victim, so an outcome is read from those two and
 * from the capital's army. A raid counts down in RaidManager and, once confronted, goes on as a
 * battle that FightOut waits for; a seizure counts down in SeizeHandler. Where a test ticks just
 * one of these services, counts such as 91 seconds are exact.
 */
#include "capital/api/victory.h"
#include "construction/api/building.h"
#include "construction/api/building_data.h"
#include "construction/api/construction.h"
#include "military/api/battle_script.h"
#include "military/api/defend_menu.h"
#include "military/raids/raid_manager.h"
#include "military/raids/seize_handler.h"
#include "military/war_test.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspection.h"
#include "platform/ui/text.h"

namespace Kolvane {
namespace {

class RaidTest : public WarTest {
 protected:
  static IRaidHandler& Raids() { return GetSystem<IRaidHandler>(); }
  static Hex_Info& Victim() { return NextDoor(1); }

  // Index 1 is handed to Russet, the player's side, without troops, so a defence depends on the
  // army in the capital. The generation is set on the raiders' home before the raid begins, so
  // that the raid can carry it to the victim.
  void Raid(const TroopCounts& raiders, int generation = 0) {
    EnemyNextDoor(Factions::Green, raiders).setMilitaryGen(generation);
    RaidFrom(NextDoor(), EnemyNextDoor(Factions::Russet, {}, 1));
  }
};

TEST_F(RaidTest, AnIgnoredRaidTakesTheProvinceAlsoAcrossAReload) {
  Raid({20, 0, 0}, 3);
  Tick<RaidManager>(50);
  Reload();
  // The 50 seconds before the reload must still count: with these 40 they make 90, when the
  // province is still ours, and the 91st tick hands it over. A countdown restarted by the reload
  // would leave it ours there.
  Tick<RaidManager>(40);
  EXPECT_TRUE(Victim().IsPlayers());
  EXPECT_TRUE(Victim().beingAttacked());
  Tick<RaidManager>(1);
  EXPECT_EQ(Victim().occupation(), Factions::Green);
  EXPECT_EQ(Victim().army()->Gen, 3);
  EXPECT_FALSE(Victim().beingAttacked());
  EXPECT_TRUE(Raids().currentRaidPositionList().empty());
  Tick<RaidManager>(2);
}

TEST_F(RaidTest, AConfrontedRaidIsSavedAsItsBattleOnly) {
  // The fixture's rate of 0.02 ends battles in a blink; the higher one keeps this battle going
  // across the reload.
  Military().baseBattleRate = 0.3f;
  Raid({20, 0, 0});
  TapCell(game, Victim());
  game.Tap("Defend!");
  EXPECT_EQ(Army().TotalTroopCount(), 0);
  EXPECT_EQ(NextDoor().armySize(), 0);
  Reload();
  // Both armies have left home by now, so the battle alone has to bring them through the reload,
  // with no raid restored beside it.
  EXPECT_FALSE(Raids().GetActiveRaid(Victim()));
  FightOut(Victim());
  EXPECT_TRUE(Victim().IsPlayers());
  EXPECT_GT(Army().inf, 90);
  // A quarter of the 20 beaten raiders are back in their home province.
  EXPECT_EQ(NextDoor().armySize(), 5);
}

// The whole army marches, so the menu counts the troops that come while it is open.
TEST_F(RaidTest, TheDefenceMenuCountsTheArmyAsItIsNow) {
  Raid({20, 0, 0});
  TapCell(game, Victim());
  const Defend_Menu& menu = *Scenes::FindComponent<Defend_Menu>();
  EXPECT_EQ(menu.InfantryCount->text(), ToText(Army().inf));
  const std::string health = menu.TotalHP->text();
  Army().Add(TroopType::Infantry, 75);
  // Nothing is tapped here: the frames alone must bring the open menu from 100 infantry to 175.
  game.RunFrames();
  EXPECT_EQ(menu.InfantryCount->text(), ToText(Army().inf));
  EXPECT_NE(menu.TotalHP->text(), health);
}

TEST_F(RaidTest, AFarmCanStillBeHarvestedAfterItsDefence) {
  GetData<BuildingData>().devCap = 50;
  Victim().SetBiome(Biomes::Grasslands);
  GetSystem<IManageConstruction>().BuildConfirmation(BuildingType(BuildingFamily::Farm, 1), Victim());
  // With no time left to build, the next second completes the farm, so the raid meets a finished
  // building.
  Victim().TryGetBuilding()->TimeLeft()->SetTotalSeconds(0);
  PassSeconds(1);
  Raid({20, 0, 0});
  TapCell(game, Victim());
  game.Tap("Defend!");
  FightOut(Victim());
  Victim().TryGetBuilding().As<ResourceCollectionBuilding>()->resourceData->SetTotalSeconds(1);
  PassSeconds(3);
  EXPECT_TRUE(game.CanTap("Farm Collection Button"));
}

TEST_F(RaidTest, ALostDefenceGoesToTheRaidersWhoeverHoldsTheirHomeNow) {
  Raid({900, 0, 0}, 3);
  Raids().GetActiveRaid(Victim())->ConfrontRaid();
  // The home changes hands and generation during the battle. The victim must still fall to Green
  // with generation 3, so neither may be read from the home when the battle ends.
  NextDoor().FactionChange(Factions::White);
  NextDoor().setMilitaryGen(0);
  FightOut(Victim());
  EXPECT_EQ(Victim().occupation(), Factions::Green);
  EXPECT_EQ(Victim().army()->Gen, 3);
  // A quarter of the 100 defenders come home, and the message names the other 75.
  EXPECT_EQ(Army().inf, 25);
  game.Expect("75 troops were lost.");
}

TEST_F(RaidTest, ARaidThatRanOutUnderTheMenuCannotBeDefended) {
  Raid({20, 0, 0});
  TapCell(game, Victim());
  // The raid runs out at the 91st second while its menu is open. The tap that follows must not
  // march the army, which stays at 100.
  Tick<RaidManager>(91);
  game.Tap("Defend!");
  EXPECT_EQ(Army().inf, 100);
  EXPECT_FALSE(game.CanTap("Defend!"));
}

TEST_F(RaidTest, AnEmptyCapitalCannotBeDefendedAndFalls) {
  Army().SetCounts({});
  RaidFrom(EnemyNextDoor(Factions::Green, {20, 0, 0}), CapitalProvince());
  // Confronting with an empty capital brings up a refusal instead of a battle, and the raid's
  // countdown goes on to its end.
  Raids().GetActiveRaid(CapitalProvince())->ConfrontRaid();
  game.Expect("We shouldn't defend our capital with no troops!");
  AnswerPopups(game);
  Tick<RaidManager>(91);
  EXPECT_TRUE(GetSystem<IManageVictoryOptions>().Ending());
}

TEST_F(RaidTest, AnEmptyDefenceShowsNoHealthBelowNothing) {
  Army().SetCounts({});
  Raid({200, 0, 0});
  Raids().GetActiveRaid(Victim())->ConfrontRaid();
  Battle_Script& battle = *Battles().ReturnBattle(Victim());
  Random::Script({0, 9});
  battle.DieRoll();
  battle.AttackerTurn();
  // The label check means something only if the blow really took health below zero, hence an
  // assertion that stops the test.
  ASSERT_LT(battle.BattleInfo->defenderValues.HP, 0);
  battle.defenderHealthBar->setHealth();
  EXPECT_EQ(battle.defenderHealthBar->healthText->text(), "0 HP");
}

TEST_F(RaidTest, TwoRaidsOnTheCapitalCanBothBeMet) {
  RaidFrom(EnemyNextDoor(Factions::Green, {5, 0, 0}), CapitalProvince());
  RaidFrom(EnemyNextDoor(Factions::Red, {5, 0, 0}, 1), CapitalProvince());
  for (int raid = 0; raid < 2; ++raid) {
    TapCell(game, CapitalProvince());
    game.Tap("Defend!");
    FightOut(CapitalProvince());
    // Gives the raid manager one pass after each battle, before the other raid is tapped or the
    // list is checked.
    Tick<RaidManager>(1);
  }
  EXPECT_TRUE(Raids().currentRaidPositionList().empty());
  EXPECT_FALSE(CapitalProvince().beingAttacked());
}

TEST_F(RaidTest, TheFirstTapOnTwoRaidsOpensTheOneThatEndsFirst) {
  for (const bool reload : {false, true}) {
    RaidFrom(EnemyNextDoor(Factions::Green, {5, 0, 0}), CapitalProvince());
    Tick<RaidManager>(30);
    RaidFrom(EnemyNextDoor(Factions::Red, {5, 0, 0}, 1), CapitalProvince());
    // Green's raid has now run 30 + 48 = 78 of its 90 seconds and shows 0:12, while Red's still
    // has 42 left. The first tap must open Green's, also when a reload has rebuilt both.
    Tick<RaidManager>(48);
    if (reload) Reload();
    TapCell(game, CapitalProvince());
    game.Expect("0:12");
    game.Expect("Another raid is on its way.");
    game.Tap("Defend!");
    FightOut(CapitalProvince());
    Tick<RaidManager>(1);
    TapCell(game, CapitalProvince());
    game.Expect("Raiders!");
    EXPECT_FALSE(game.Shows("Another raid is on its way."));
    game.Tap("Defend!");
    FightOut(CapitalProvince());
    Tick<RaidManager>(1);
  }
}

// What labels on the map hide of the texts there.
std::vector<std::string> HiddenTexts() {
  std::vector<std::string> faults = Ui::MapLabelFaults();
  std::erase_if(faults, [](const std::string& fault) { return !fault.starts_with("The text "); });
  return faults;
}

// Two raids on each of the capital's neighbours in turn, among ripe farms: a bubble that stands aside for the harvest
// or the battle on its province goes towards the provinces next door, whose harvests are drawn over it too. The
// battle's board stays readable over its own farm's harvest.
TEST_F(RaidTest, RaidsAndTheirDefenceStayReadableAmongTheHarvestsAroundThem) {
  const std::vector<Ref<Hex_Info>> around = Extension_Methods::FindSurroundingLand(CapitalProvince());
  for (int neighbour = 0; neighbour < static_cast<int>(around.size()); ++neighbour) {
    Hex_Info& farm = EnemyNextDoor(Factions::Russet, {}, neighbour);
    farm.SetBiome(Biomes::Grasslands);
    GiveBuilding(farm, BuildingType(BuildingFamily::Farm, 1));
  }
  PassSeconds(1);
  Hex_Info& raiders = NearestLand("enemy");
  raiders.ChangeArmy(TroopCounts{20, 0, 0}, false);
  for (const Ref<Hex_Info>& victim : around) {
    SCOPED_TRACE(victim->provinceName());
    for (const Ref<Hex_Info>& province : around) {
      province->TryGetBuilding().As<ResourceCollectionBuilding>()->resourceData->SetTotalSeconds(1);
    }
    RaidFrom(raiders, *victim);
    RaidFrom(raiders, *victim);
    // A slower battle keeps its board standing for the check one second after the tap; the wait
    // for its end is given a limit of 60 to match.
    Military().baseBattleRate = 1.5f;
    PassSeconds(3);
    EXPECT_EQ(HiddenTexts(), std::vector<std::string>{});
    TapCell(game, *victim);
    game.Tap("Defend!");
    game.Wait(1);
    EXPECT_EQ(HiddenTexts(), std::vector<std::string>{});
    game.WaitUntil(
        "the battle's end", [&] { return !Battles().ReturnBattle(*victim); }, 60);
    // Only one of the two raids was fought. The other is called off so that the next victim starts
    // with its own pair.
    Raids().GetActiveRaid(*victim)->Abort();
    PassSeconds(1);
  }
}

TEST_F(RaidTest, SuppliesAreSeizedOnceAndOneAtATime) {
  // Looks the province up by index at each call, so it can be used again after the reload.
  const auto canSeize = [](int neighbour) { return GetSystem<ISeizeSuppliesSystem>().CanSeize(NextDoor(neighbour)); };
  EnemyNextDoor(Factions::Fingerling, {}, 1);
  EnemyNextDoor(Factions::NoFaction, {}, 2);
  EXPECT_FALSE(canSeize(2));
  OpenFromRing(EnemyNextDoor(Factions::Red, {40, 0, 0}), "Attack");
  game.Tap("Seize");
  game.Tap("Seize!");
  Reload();
  EXPECT_FALSE(canSeize(1));

  Army().SetCounts({5, 95, 7});
  FactionOf(Factions::Red).Potatoes = 30;
  Random::Script({3, 40});
  Tick<SeizeHandler>(61);
  game.Expect("seized 30 potatoes from the " + NextDoor().provinceName() +
              ". Unfortunately, we suffered from 40 casualties.");
  // The 40 casualties use up the 5 infantry first and take the other 35 from the 95 ranged,
  // leaving 60; the artillery is not reached.
  EXPECT_EQ(Army().Counts(), (TroopCounts{0, 60, 7}));
  EXPECT_FALSE(NextDoor().beingAttacked());
  EXPECT_FALSE(canSeize(0));
  EXPECT_TRUE(canSeize(1));
}

// A seizure begun elsewhere while the menu is open takes its button away at once, rather than at the tap.
TEST_F(RaidTest, TheSeizeMenuShowsWhetherItCanSeizeNow) {
  Hex_Info& elsewhere = EnemyNextDoor(Factions::White, {}, 1);
  OpenFromRing(EnemyNextDoor(Factions::Red, {40, 0, 0}), "Attack");
  game.Tap("Seize");
  EXPECT_TRUE(game.CanTap("Seize!"));
  // Starts the seizure through the service, behind the open menu, so only the menu's own refresh
  // can disable the button.
  GetSystem<ISeizeSuppliesSystem>().StartSeizeSupplies(elsewhere);
  game.RunFrames();
  EXPECT_FALSE(game.CanTap("Seize!"));
  game.Expect("one province at a time");
}

TEST_F(RaidTest, ARaidAndItsDefenceCanBeReloadedEverySecond) {
  Military().baseBattleRate = 0.3f;
  Raid({60, 0, 0});
  Tick<RaidManager>(80);
  // Of the 10 seconds left, the last few are kept, so the raid still exists when it is tapped.
  ReloadEverySecondWhile([] { return Raids().GetActiveRaid(Victim())->TimeLeft()->TotalSeconds() > 4; });
  TapCell(game, Victim());
  game.Tap("Defend!");
  const int reloads = ReloadEverySecondWhile([] {
    EXPECT_TRUE(Raids().currentRaidPositionList().empty());
    return static_cast<bool>(Battles().ReturnBattle(Victim()));
  });
  // Guards against a battle so short that hardly any reload fell within it.
  EXPECT_GT(reloads, 4);
  EXPECT_TRUE(Victim().IsPlayers());
  EXPECT_FALSE(Victim().beingAttacked());
  EXPECT_GT(Army().inf, 50);
  EXPECT_LT(Army().inf, 100);
}

TEST_F(RaidTest, NothingIsSeizedFromAProvinceThatHasBecomeOurs) {
  // A seizure ends on its 61st tick. The province changes hands either early, after 5, or just
  // before the end, after 60, and the two ticks that follow must clear the seizure without marking
  // the province as seized.
  for (const int secondsRun : {5, 60}) {
    GetSystem<ISeizeSuppliesSystem>().StartSeizeSupplies(EnemyNextDoor(Factions::Red, {}));
    Tick<SeizeHandler>(secondsRun);
    NextDoor().FactionChange(Factions::Russet);
    Tick<SeizeHandler>(2);
    EXPECT_FALSE(NextDoor().beingAttacked());
    EXPECT_FALSE(NextDoor().HasModifier("Supplies Seized"));
    EXPECT_FALSE(NextDoor().object().GetComponentInChildren<SeizeSupplies_Component>());
  }
}

}  // namespace

}  // namespace Kolvane
