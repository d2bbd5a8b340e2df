/*
 * Fights battles over the province next to the capital and checks what they do to troops, land,
 * loot and the other factions. The usual course is EnemyNextDoor to set up a defender, PlanAttack
 * to work out the values of both sides, AttemptToStartBattle to commit the troops and FightOut to
 * run the battle to its end. Other tests go through the attack menu, which must follow the
 * province and the capital while it is open. Tests that reload fetch the province again through
 * NextDoor() afterwards instead of keeping a reference to it.
 */
#include <utility>

#include "capital/api/victory_points.h"
#include "core/api/data_handler.h"
#include "core/api/happiness_data.h"
#include "core/api/menu_manager.h"
#include "core/api/tutorial_helper.h"
#include "core/api/world_data.h"
#include "factions/api/happiness.h"
#include "factions/api/relations.h"
#include "map/api/ring_menus.h"
#include "menu/api/customization.h"
#include "military/api/battle_script.h"
#include "military/api/brawler.h"
#include "military/military_value_store.h"
#include "military/ui/attack_menu.h"
#include "military/war_test.h"
#include "notifications/api/notification_save_data.h"
#include "notifications/api/notify.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/storage/preferences.h"
#include "platform/ui/inspection.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "playtest/popups.h"
#include "playtest/tutorial_driving.h"
#include "special_events/api/special_event_data.h"

namespace Kolvane {
namespace {

using BattleTest = WarTest;
using enum HexModifierEffects;

TEST_F(BattleTest, ValuesFollowGenerationModifiersAndTheSea) {
  Hex_Info& target = EnemyNextDoor(Factions::Red, {5, 0, 0});
  ArmyClass army(Factions::Russet, {10, 5, 2}, 8);
  // There are 17 troops of generation 8, and their attack is 17 * 8 = 136.
  EXPECT_EQ(StrengthOn(target, army, Factions::Russet, BattleSide::Attacker).attack, 136);
  EXPECT_EQ(StrengthOn(target, army, Factions::Russet, BattleSide::Attacker).health, 564);

  Military().baseBattleRate = 1.5f;
  target.AddModifier(
      Modifier_Class("River", ModifierImages::River, {AttackAP, InfHPDefend, NoColonize, NoBuild}, {0.5, 1, 1, 1}));
  // Ten attackers with an attack of 1 apiece gain half from the river: 10 * 1.5 = 15. The five
  // defenders have 22 health apiece and the river doubles it: 5 * 22 * 2 = 220, as much as the ten
  // attackers have without it.
  Shared<Battle_Class> battle = PlanAttack(target, {10, 0, 0});
  EXPECT_EQ(battle->attackerValues.AP, 15);
  EXPECT_EQ(battle->aStartHP, 220);
  EXPECT_EQ(battle->defenderValues.AP, 5);
  EXPECT_EQ(battle->dStartHP, 220);
  EXPECT_EQ(battle->battleRate, 5);

  Military().lureOfTheSea = Military().highSeas = true;
  // A target counts as coastal when fewer than six land provinces surround it. The bonuses of the
  // sea add to the river's share: 10 * 1.55 = 15.5 inland and 10 * 1.85 = 18.5 at the coast.
  const bool coastal = Extension_Methods::FindSurroundingLand(target).size() < 6;
  battle = PlanAttack(target, {10, 0, 0});
  EXPECT_NEAR(battle->attackerValues.AP, coastal ? 18.5 : 15.5, 1e-9);
  EXPECT_EQ(battle->defenderValues.AP, 5);
}

TEST_F(BattleTest, TheDiceScaleEachBlow) {
  Hex_Info& target = EnemyNextDoor(Factions::Red, {100, 0, 0});
  Battles().AttemptToStartBattle(PlanAttack(target, {100, 0, 0}));
  Battle_Script& script = *Battles().ReturnBattle(target);
  // Plays a single blow by the attacker with scripted dice and returns the health it costs the
  // defender. The defender's number is drawn first, so the order in the script matters. The
  // difference is measured because the wounds of earlier blows remain.
  const auto blow = [&](int defenderRoll, int attackerRoll) {
    const double before = script.BattleInfo->defenderValues.HP;
    Random::Script({defenderRoll, attackerRoll});
    script.DieRoll();
    script.AttackerTurn();
    return before - script.BattleInfo->defenderValues.HP;
  };
  // The numbers fit 5 percent for each point by which the attacker's die leads: 100 * 1.25 = 125.
  // For a lead of 3, 100 * 1.15 falls just short of 115 in binary and is cut to 114.
  EXPECT_EQ(blow(2, 7), 125);
  EXPECT_EQ(blow(0, 3), 114);
  // The bonus counts on top of the roll, so the defender leads by 30 and the blow would sink below
  // nothing. It must stop at 0 and not heal him.
  FactionOf(Factions::Red).dieBonus = 25;
  EXPECT_EQ(blow(5, 0), 0);
  game.Expect("-0");
}

TEST_F(BattleTest, AnAttackStirsUpTheFactions) {
  using enum Factions;
  Hex_Info& target = EnemyNextDoor(Red, {10, 0, 0});
  // Red is the victim. Green sides with it and grows saltier, from 20 to 22, while White, who is
  // Red's rival and the attacker's ally, drops to 16. Red itself gains 10.
  FactionOf(Russet).Rival = FactionOf(White).Rival = FactionOf(Green).Alignment = Red;
  FactionOf(Russet).Alignment = White;
  FactionOf(Red).saltiness = FactionOf(White).saltiness = FactionOf(Green).saltiness = 20;
  GetData<NotificationSaveData>().VolcanoData = MakeShared<VolcanoEventData>();
  GetData<NotificationSaveData>().VolcanoData->EventStarted = true;
  const int happiness = DataReference::Happiness();

  ASSERT_TRUE(Battles().AttemptToStartBattle(PlanAttack(target, {60, 0, 0})));
  EXPECT_EQ(FactionOf(Red).saltiness, 30);
  EXPECT_EQ(FactionOf(Green).saltiness, 22);
  EXPECT_EQ(FactionOf(White).saltiness, 16);
  EXPECT_EQ(GetSystem<IManagePlayerRivalry>().RivalryValue(), 8);
  EXPECT_EQ(GetSystem<IManagePlayerAlignment>().AlignmentValue(), 8);
  EXPECT_EQ(FactionOf(Russet).VolcanoEventPoints, 10);
  EXPECT_LT(DataReference::Happiness(), happiness);
  EXPECT_EQ(Army().inf, 40);
  EXPECT_EQ(target.armySize(), 0);
  EXPECT_EQ(Battles().RussetTroopsInBattles(), 60);
  // A province that is already under attack takes no second battle, and the refusal must leave the
  // 40 troops at home.
  EXPECT_FALSE(Battles().AttemptToStartBattle(PlanAttack(target, {40, 0, 0})));
  EXPECT_EQ(Army().inf, 40);
}

TEST_F(BattleTest, AWonAttackTakesLandAndLoot) {
  Hex_Info& target = EnemyNextDoor(Factions::Red, {40, 0, 0});
  FactionOf(Factions::Red).Potatoes = 30;
  const auto vote = GetData<NotificationSaveData>().MagnaData = MakeShared<MagnaEventData>();
  vote->EventStarted = true;
  vote->PROFactions = {Factions::Red};
  const int potatoes = DataReference::PlayerPotatoCount();
  const Shared<Battle_Class> battle = PlanAttack(target, {100, 0, 0});
  Battles().AttemptToStartBattle(battle);
  FightOut(target);

  // A dead soldier stands for 22 whole points of lost health: with 2100 of 2200 left, 100 / 22 is
  // cut to 4 dead and 96 return. The 10 troops that then hold the target are not taken from these.
  const int dead = ToInt((2200 - battle->attackerValues.HP) / 22);
  EXPECT_TRUE(target.IsPlayers());
  EXPECT_FALSE(target.beingAttacked());
  EXPECT_EQ(Army().inf, 100 - dead);
  EXPECT_EQ(target.armySize(), 10);
  EXPECT_EQ(DataReference::PlayerPotatoCount(), potatoes + 30);
  EXPECT_EQ(FactionOf(Factions::Russet).VictoryPoints->KilledTroopsPoints(), 4);
  EXPECT_EQ(vote->conPoints, 15);
  game.Expect(Format("Battle won. {0} troops lost", dead));
}

TEST_F(BattleTest, OnlyLootThatWasTakenRisesOverTheProvince) {
  // A victim without potatoes yields nothing, and then no figure may rise. The "+0" is looked for
  // only to make sure that it is absent.
  for (const auto& [potatoes, popUp] : {std::pair{0, "+0"}, std::pair{25, "+25"}}) {
    Hex_Info& target = EnemyNextDoor(Factions::Red, {1, 0, 0});
    FactionOf(Factions::Red).Potatoes = potatoes;
    Battles().AttemptToStartBattle(PlanAttack(target, {100, 0, 0}));
    FightOut(target);
    EXPECT_EQ(game.Shows(popUp), potatoes > 0) << popUp;
    PassSeconds(2);
  }
}

TEST_F(BattleTest, ALostAttackIsReportedAndLeavesNoFigures) {
  Hex_Info& target = EnemyNextDoor(Factions::Red, {400, 0, 0});
  Battles().AttemptToStartBattle(PlanAttack(target, {40, 0, 0}));
  FightOut(target);
  EXPECT_EQ(target.occupation(), Factions::Red);
  // A quarter of the 40 attackers come home. With the 60 who stayed behind that makes 70, and 30
  // are lost.
  EXPECT_EQ(Army().inf, 70);
  game.Expect("Your forces were crushed at " + target.provinceName() + ". 30 troops were lost.");
  PassSeconds(2);
  EXPECT_FALSE(target.object().GetComponentInChildren<Battle_Potato_Script>());
}

TEST_F(BattleTest, ADecidedBattleSurvivesAReloadAndStrikesNoMore) {
  Military().baseBattleRate = 1.5f;
  const Shared<Battle_Class> battle = PlanAttack(EnemyNextDoor(Factions::Red, {1, 0, 0}), {100, 0, 0});
  Battles().AttemptToStartBattle(battle);
  // Decides the battle by hand before the game has acted on it, so that the save holds a battle
  // whose attacker is already beaten.
  battle->attackerValues.HP = 0;
  Reload();
  // Its outcome waits out a step, as it would have without the reload.
  EXPECT_TRUE(Battles().ReturnBattle(NextDoor()));
  FightOut(NextDoor());
  EXPECT_EQ(NextDoor().occupation(), Factions::Red);
  EXPECT_FALSE(NextDoor().beingAttacked());
  // The single defender must still be there, which shows that no blow fell after the reload. A
  // quarter of the 100 attackers return.
  EXPECT_EQ(NextDoor().armySize(), 1);
  EXPECT_EQ(Army().inf, 25);
}

TEST_F(BattleTest, TheMenuSendsWhatTheCapitalStillHasAtItsGeneration) {
  Military().baseBattleRate = 1.5f;
  Army().Gen = 4;
  Hex_Info& target = EnemyNextDoor(Factions::Red, {40, 0, 0});
  OpenFromRing(target, "Attack");
  SendAll(game, TroopType::Infantry);
  // The 100 infantry count 34 apiece at generation 4. The choice was made before the capital falls
  // to 70, and the number sent has to follow the capital.
  game.Expect("3400");
  Army().SetInfantry(70);
  game.Tap("Attack!");
  const ArmyClass& sent = *Battles().ReturnBattle(target)->BattleInfo->attackerTroops;
  EXPECT_EQ(sent.inf, 70);
  EXPECT_EQ(sent.Gen, 4);
}

TEST_F(BattleTest, TheMenuRefusesWhatCannotBeAttacked) {
  Hex_Info& target = EnemyNextDoor(Factions::Red, {40, 0, 0});
  OpenFromRing(target, "Attack");
  game.Tap("Attack!");
  game.Expect("You haven't selected any troops.");
  AnswerPopups(game);

  OpenFromRing(target, "Attack");
  SendAll(game, TroopType::Infantry);
  target.SetBeingSpied(true);
  game.Tap("Attack!");
  game.Expect("has closed. We have an agent there!");
  AnswerPopups(game);
  // Taken back so that the next refusal can come only from the change of owner.
  target.SetBeingSpied(false);

  OpenFromRing(target, "Attack");
  target.FactionChange(Factions::Russet);
  game.Tap("Attack!");
  EXPECT_FALSE(Battles().ReturnBattle(target));
  EXPECT_EQ(Army().inf, 100);
}

TEST_F(BattleTest, SeizingAndInfoTakeTheAttackMenusPlaceUntilTheyAreClosed) {
  const GameObject& attackPanel = *RingMenus::OfScene().attackMenu.As<Attack_Menu>()->panel;
  OpenFromRing(EnemyNextDoor(Factions::Red, {40, 0, 0}), "Attack");
  for (const auto& [open, shown] : {std::pair{"Seize", "Seize Supplies"}, {"Info", "Held by"}}) {
    // Both ways out must lead back to the attack menu and not out to the map.
    for (const char* leave : {"back", "tap Close"}) {
      game.Tap(open);
      EXPECT_TRUE(game.Shows(shown)) << open;
      EXPECT_FALSE(attackPanel.activeInHierarchy()) << open;
      Play(leave);
      EXPECT_TRUE(game.CanTap("Attack!")) << open << ", " << leave;
      EXPECT_FALSE(game.Shows(shown)) << open << ", " << leave;
    }
  }
  // Going through with the seizure, in contrast, closes the attack menu as well.
  Play("tap Seize\ntap Seize!");
  EXPECT_FALSE(attackPanel.activeInHierarchy() || game.Shows("Seize Supplies"));
  EXPECT_EQ(GetController<IMenuController>().OpenMenuCount(), 0);
}

// Troops that come while the menu is open, behind an event's card or in plain sight, can be sent at once; the choice
// stays where the player put it, and gives way only to troops that have gone.
TEST_F(BattleTest, TheAttackMenuOffersTheTroopsThatTheCapitalHasNow) {
  const Attack_Menu& menu = *RingMenus::OfScene().attackMenu.As<Attack_Menu>();
  ArmyClass& capital = *CapitalProvince().army();
  OpenFromRing(EnemyNextDoor(Factions::Red, {40, 0, 0}), "Attack");
  game.TapAt(*Ui::Reach("Infantry Slider").point);
  const int chosen = menu.infSlider->wholeValue();
  ASSERT_GT(chosen, 0);
  const auto expectOffered = [&](int infantry, int selected, const std::string& when) {
    EXPECT_EQ(capital.Infantry(), infantry) << when;
    EXPECT_EQ(menu.infTotal->text(), ToText(infantry)) << when;
    EXPECT_EQ(menu.infSlider->maxValue(), infantry) << when;
    EXPECT_EQ(menu.infSlider->wholeValue(), selected) << when;
    EXPECT_EQ(menu.infSelected->text(), ToText(selected)) << when;
  };
  const int before = capital.Infantry();
  StartTree("Surface Metals");
  game.Tap("Beat it into swords.");
  ASSERT_TRUE(game.CanTap("Attack!"));
  expectOffered(before + 75, chosen, "after the card");

  capital.Add(TroopType::Ranged, 30);
  GetData<HappinessData>().aggressiveExpansion += 2;
  game.RunFrames();
  EXPECT_EQ(menu.rangeTotal->text(), ToText(capital.Ranged()));
  EXPECT_EQ(menu.happyLoss->text(),
            Format("-{0}", GetSystem<IHappinessEffects>().HappinessLossOnAttack(Factions::Red)));
  // If 50 were chosen, 45 troops remain and the choice has to drop to 45 with them.
  capital.SetCount(TroopType::Infantry, chosen - 5);
  game.RunFrames();
  expectOffered(chosen - 5, chosen - 5, "after troops left");

  SendAll(game, TroopType::Infantry);
  // The slider stands at its end here, but the choice must not ride along when the end moves: 20
  // more troops make 65 on offer, and still 45 are chosen.
  capital.Add(TroopType::Infantry, 20);
  game.RunFrames();
  expectOffered(chosen + 15, chosen - 5, "after more came");
}

// The province's description shows what happens to the province while it is open: it may change hands or be struck.
TEST_F(BattleTest, TheInfoPanelShowsTheProvinceAsItIsNow) {
  Hex_Info& target = EnemyNextDoor(Factions::Red, {40, 0, 0});
  OpenFromRing(target, "Attack");
  game.Tap("Info");
  EXPECT_FALSE(game.Shows("Fresh Crater"));
  target.AddModifier(Modifier_Class("Fresh Crater", ModifierImages::River, {AttackAP}, {0.5}));
  target.FactionChange(Factions::White);
  game.RunFrames();
  game.Expect("Fresh Crater");
  game.Expect(NameOfFaction(Factions::White));
}

// The lesson that breaks in on day 5 closes the menu; the choice waits for it to be opened again.
TEST_F(BattleTest, AHalfSetAttackWaitsWhileALessonClosesTheMenu) {
  Hex_Info& target = EnemyNextDoor(Factions::Red, {40, 0, 0});
  const Slider& infantry = *RingMenus::OfScene().attackMenu.As<Attack_Menu>()->infSlider;
  OpenFromRing(target, "Attack");
  game.TapAt(*Ui::Reach("Infantry Slider").point);
  const int chosen = infantry.wholeValue();
  ASSERT_GT(chosen, 0);
  // Neither end of the slider will do, since a menu that reset itself to none or to all would then
  // pass unnoticed.
  ASSERT_LT(chosen, 100);
  Preferences::SetInt("rivalTutorialDone", 0);
  GetData<WorldData>().day = 4;
  GetData<WorldData>().sec = 2;
  game.WaitUntil("the rivalry tutorial", [this] {
    AnswerPopups(game);
    return TutorialOn();
  });
  EXPECT_FALSE(game.CanTap("Attack!"));
  FollowTutorial(game);
  for (int menu = 0; menu < 3; ++menu) game.Back();
  AnswerPopups(game);
  OpenFromRing(target, "Attack");
  EXPECT_EQ(infantry.wholeValue(), chosen);
}

TEST_F(BattleTest, TheTutorialDemandsThirtyTroopsAndHalvesTheEnemy) {
  Military().baseBattleRate = 1.5f;
  Hex_Info& target = EnemyNextDoor(Factions::Red, {900, 0, 0});
  TapCell(game, target);
  GetSystem<ITutorialHelper>().EnableTutorialObjects();
  GetSystem<ITutorialHelper>().OnlyAttack();
  Play("tap Attack\ntap Close\ntap Seize");
  EXPECT_FALSE(game.CanTap("Attack!"));
  SendAll(game, TroopType::Infantry);
  game.Tap("Attack!");
  // The battle gets half of the 100 troops sent as its defenders, not half of the 900 that stand
  // in the province.
  EXPECT_EQ(Battles().ReturnBattle(target)->BattleInfo->defenderTroops->inf, 50);
  EXPECT_EQ(GetController<IMenuController>().OpenMenuCount(), 0);
}

TEST_F(BattleTest, BrawlersFallBackToOlderWeapons) {
  const auto musket = MakeShared<CustomizationObject>();
  musket->weaponInfo = MakeShared<Weapon>(Weapon{BattlePotatoWeaponType::SlowGunfire, "figure/weapons/musket", 4});
  const Battle_Potato_Script& brawler = SpawnBrawler(NextDoor(), BattleSide::Attacker, Factions::Red);
  Battle_Potato_Script::SortWeaponsIntoGenerations({musket});
  // The only weapon on offer belongs to generation 4. Generation 7 falls back on it, while
  // generation 3 finds nothing old enough and the result is empty.
  EXPECT_EQ(brawler.ChooseWeapon(7), musket->weaponInfo);
  EXPECT_FALSE(brawler.ChooseWeapon(3));
}

TEST_F(BattleTest, ABattleReloadedEverySecondIsWonOnce) {
  Military().baseBattleRate = 0.3f;
  Hex_Info& target = EnemyNextDoor(Factions::Red, {60, 0, 0});
  FactionOf(Factions::Red).saltiness = 0;
  Battles().AttemptToStartBattle(PlanAttack(target, {100, 0, 0}));
  const int reloads = ReloadEverySecondWhile([] {
    const bool runs = static_cast<bool>(Battles().ReturnBattle(NextDoor()));
    EXPECT_EQ(NextDoor().beingAttacked(), runs);
    EXPECT_EQ(Battles().RussetTroopsInBattles(), runs ? 100 : 0);
    return runs;
  });
  EXPECT_GT(reloads, 4);
  const int survivors = Army().inf;
  EXPECT_GT(survivors, 0);
  EXPECT_LT(survivors, 100);
  // The outcome must be paid out once. Another reload after the victory leaves the survivors as
  // they were, and Red's saltiness stands at the 10 of a single attack, not at 10 more for each
  // load.
  Reload();
  PassSeconds(2);
  EXPECT_TRUE(NextDoor().IsPlayers());
  EXPECT_EQ(Army().inf, survivors);
  EXPECT_EQ(FactionOf(Factions::Red).saltiness, 10);
}

// One battle for each moment, a quarter of a second apart, at which it is saved and reloaded once; some of those
// moments fall between the last blow and the end.
TEST_F(BattleTest, AReloadAtAnyMomentOfABattleChangesNothing) {
  Military().baseBattleRate = 1.5f;
  bool ranAtReload = true, decidedAtReload = false;
  // Stops after the first round whose battle was over before the reload. The limit of 30 seconds,
  // or 120 rounds, holds if that does not happen.
  for (double moment = 0; ranAtReload && moment < 30; moment += 0.25) {
    SCOPED_TRACE(Format("reloaded after {0} seconds", moment));
    Army().SetCounts({100, 0, 0});
    DataReference::SetHappiness(100);  // each attack costs some, and stirs up raids
    FactionOf(Factions::Red).saltiness = 0;
    Battles().AttemptToStartBattle(PlanAttack(EnemyNextDoor(Factions::Red, {1, 0, 0}), {100, 0, 0}));
    game.Wait(moment);
    const Ref<Battle_Script> battle = Battles().ReturnBattle(NextDoor());
    ranAtReload = static_cast<bool>(battle);
    if (battle)
      decidedAtReload |= battle->BattleInfo->attackerValues.HP <= 0 || battle->BattleInfo->defenderValues.HP <= 0;
    EXPECT_EQ(LostByReloading(game), std::vector<std::string>());
    FightOut(NextDoor());
    EXPECT_TRUE(NextDoor().IsPlayers());
    EXPECT_FALSE(NextDoor().beingAttacked());
    EXPECT_EQ(Battles().RussetTroopsInBattles(), 0);
    EXPECT_GT(Army().inf, 0);
  }
  // If the first fails, the loop ran into its limit while battles were still going on. If the
  // second fails, no reload fell between the deciding blow and the end, and that case went
  // untested.
  EXPECT_FALSE(ranAtReload);
  EXPECT_TRUE(decidedAtReload);
}

}  // namespace

}  // namespace Kolvane
