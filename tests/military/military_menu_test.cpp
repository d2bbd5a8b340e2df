/*
 * Works the military menu by taps: training, frying, and ordering, building and launching the
 * special weapons. Stocks, levels and dice are set directly, so that a test begins just before the
 * step it checks. Produce moves production on without the clock, while Aim and Fire carry a strike
 * from the menu to a province on the map. A strike lands some time after the tap, so its effects
 * have to be waited for.
 */
#include "construction/api/building_data.h"
#include "core/api/menu_manager.h"
#include "core/api/world_data.h"
#include "military/api/training.h"
#include "military/war_test.h"
#include "military/weapons/weaponry_manager.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace Kolvane {
namespace {

using enum WeaponryTypes;

class MilitaryMenuTest : public WarTest {
 protected:
  void Tap(std::initializer_list<std::string_view> controls) {
    for (std::string_view control : controls) game.Tap(control);
  }

  // Calls the manager directly, so long building times need no waiting on the game's clock.
  static void Produce(int seconds) {
    for (int second = 0; second < seconds; ++second) GetSystem<Nuclear_Weaponry_Manager>().OneSecondOfProduction();
  }

  // Leaves the player on the map with the target still to be picked. The stock is set to exactly
  // one and not raised by one, so aiming twice in a test still leaves a single weapon.
  void Aim(WeaponryTypes type, std::string_view card) {
    Military().advancedWeaponry = true;
    Military().Stock(type) = 1;
    Tap({"Military", "Weapons", "Launch a Strike", card, "Pick a Target"});
  }

  void Fire(WeaponryTypes type, std::string_view card, const Hex_Info& target) {
    Aim(type, card);
    TapCell(game, target);
    game.Tap("Fire!");
    // The weapon leaves the stock when it strikes and not when the button is tapped, so an empty
    // stock marks the moment from which the effects can be checked.
    EXPECT_EQ(Military().Stock(type), 1);
    game.WaitUntil("the strike", [type] { return Military().Stock(type) == 0; });
  }
};

TEST_F(MilitaryMenuTest, TheForceLimitTruncatesTwice) {
  Military().forceLimitAddBonus = 0;
  Military().forceLimitPercentBonus = 0;
  GetData<BuildingData>().development = 12.35f;
  EXPECT_EQ(GetSystem<IManageTraining>().ForceLimit(), 373);
  Military().forceLimitAddBonus = 50;
  Military().forceLimitPercentBonus = 0.1;
  // The flat bonus comes before the percentage: (373 + 50) * 1.1 = 465.3, cut to 465. The other
  // way round it would be 460.
  EXPECT_EQ(GetSystem<IManageTraining>().ForceLimit(), 465);
}

TEST_F(MilitaryMenuTest, TrainingStopsAtTheLastPotatoAndAtTheLimit) {
  DataReference::SetPlayerPotatoCount(100);
  Tap({"Military", "Next", "Next"});
  game.Expect("You currently own 0 ARTILLERY.");
  game.Tap("Train Troops x10");
  EXPECT_EQ(Army().art, 10);
  EXPECT_EQ(DataReference::PlayerPotatoCount(), 50);
  // Ten artillery cost 50 potatoes. Ten more would take the last 50, and that is refused.
  EXPECT_FALSE(game.CanTap("Train Troops x10"));

  DataReference::SetPlayerPotatoCount(5000);
  // Leaves room for exactly 100, so that the whole order fits and not one soldier more.
  Army().SetCounts({GetSystem<IManageTraining>().ForceLimit() - 100, 0, 0});
  Tap({"x100", "Train Troops x100", "x1"});
  EXPECT_EQ(Army().art, 100);
  EXPECT_FALSE(game.CanTap("Train Troops x1"));
}

TEST_F(MilitaryMenuTest, LockedPagesTakeNoTapsAndBackClosesTheWholeMenu) {
  Tap({"Military", "Deep Fry"});
  EXPECT_FALSE(game.CanTap("Fry!"));
  game.Tap("Weapons");
  EXPECT_FALSE(game.CanTap("Order Potomic Bomb"));
  EXPECT_TRUE(Time::IsPaused());
  game.Back();
  EXPECT_FALSE(Time::IsPaused());
  EXPECT_EQ(GetController<IMenuController>().OpenMenuCount(), 0);
}

TEST_F(MilitaryMenuTest, FryLevelsComeAndGoWithTheirBonuses) {
  Military().fry = true;
  Military().fryLevel = 9;
  const FactionData& russets = FactionOf(Factions::Russet);
  Tap({"Military", "Deep Fry"});
  const int happiness = DataReference::Happiness();
  // A roll of 35 fails at this level and costs a point of happiness, while 34 succeeds.
  Random::Script({35, 34});
  game.Tap("Fry!");
  EXPECT_EQ(DataReference::Happiness(), happiness - 1);
  game.RunFrames(2);  // happiness has a bonus of its own
  const double health = russets.artHP, attack = russets.artAP;
  game.Tap("Fry!");
  EXPECT_NEAR(russets.artHP, health + 0.015, 1e-12);
  EXPECT_NEAR(russets.artAP, attack + 0.01, 1e-12);
  game.Expect("+1% AP");

  // A roll of 15 keeps the level and 16 loses it, so the level is still 10 after the first call
  // and the bonuses go with the second.
  Random::Script({15, 16});
  GetSystem<IDeepFry>().LoseFryLevel();
  EXPECT_EQ(Military().fryLevel, 10);
  GetSystem<IDeepFry>().LoseFryLevel();
  EXPECT_NEAR(russets.artHP + russets.artAP, health + attack, 1e-12);

  Military().fryLevel = 30;
  const int potatoes = DataReference::PlayerPotatoCount();
  game.Tap("Fry!");
  EXPECT_EQ(DataReference::PlayerPotatoCount(), potatoes);
}

TEST_F(MilitaryMenuTest, OrdersQueueUpAndCanBeWithdrawnAfterAReload) {
  Military().advancedWeaponry = GetData<WorldData>().blightFired = true;
  GetData<BuildingData>().development = 0;
  GetData<BuildingData>().devCap = 7.5f;
  Tap({"Military", "Weapons", "Order Blight Bioweapon", "Order Potomic Bomb", "Order Potomic Bomb", "Close"});
  // Three orders were tapped, but the second bomb was not taken into the queue.
  ASSERT_EQ(Military().WeaponryInQueue.size(), 2u);
  Produce(120);
  EXPECT_EQ(Military().Stock(BlightBioweapon), 1);
  EXPECT_EQ(Military().WeaponryInQueue.at(0)->ConstructionTimeLeft, 300);

  Reload();
  Tap({"Military", "Weapons"});
  game.Expect("Potomic Bomb - ");
  game.Tap("Withdraw");
  EXPECT_TRUE(Military().WeaponryInQueue.empty());
  // The withdrawn bomb gives back its share of the development cap. Only the 1 for the finished
  // bioweapon stays spent: 7.5 - 1 = 6.5.
  EXPECT_EQ(GetData<BuildingData>().devCap, 6.5f);
}

TEST_F(MilitaryMenuTest, ABombWastesTheTargetAndItsNeighbours) {
  Hex_Info& target = EnemyNextDoor(Factions::Red, {57, 9, 0});
  Fire(PotomicBomb, "Choose Potomic Bomb", target);
  // A tenth of each kind survives, rounded down: 57 leaves 5 and 9 leaves none. The capital next
  // to it goes from 100 to 10.
  EXPECT_EQ(target.army()->Counts(), (TroopCounts{5, 0, 0}));
  EXPECT_EQ(Army().inf, 10);
  Reload();
  EXPECT_EQ(NextDoor().Biome(), Biomes::Wasteland);
  EXPECT_TRUE(CapitalProvince().HasModifier("Irradiated"));
}

TEST_F(MilitaryMenuTest, AntimatterSparesTheGround) {
  Hex_Info& target = EnemyNextDoor(Factions::Red, {57, 9, 0});
  Fire(AntimatterMissile, "Choose Antimatter Missile", target);
  EXPECT_EQ(target.armySize(), 5);
  EXPECT_NE(target.Biome(), Biomes::Wasteland);
  EXPECT_TRUE(target.HasModifier("Unstable Matter"));
}

TEST_F(MilitaryMenuTest, ABioweaponInfects) {
  Hex_Info& target = EnemyNextDoor(Factions::Red, {57, 9, 0});
  Fire(BlightBioweapon, "Choose Blight Bioweapon", target);
  EXPECT_TRUE(target.IsBlighted());
  EXPECT_TRUE(CapitalProvince().IsBlighted());
  // All 57 + 9 troops are still there, as the infection kills nobody at once.
  EXPECT_EQ(target.armySize(), 66);
}

TEST_F(MilitaryMenuTest, FiringWithoutAFreshTargetOnlyClosesTheMenu) {
  Hex_Info& target = EnemyNextDoor(Factions::Red, {57, 9, 0});
  Aim(PotomicBomb, "Choose Potomic Bomb");
  TapCell(game, target);
  // Going back must drop the picked target, or the second visit would fire at it without a new
  // choice.
  game.Back();
  Aim(PotomicBomb, "Choose Potomic Bomb");
  game.Tap("Fire!");
  EXPECT_FALSE(Time::IsPaused());
  game.Wait(1);
  EXPECT_EQ(Military().Stock(PotomicBomb), 1);
  EXPECT_FALSE(target.HasModifier("Irradiated"));
}

TEST_F(MilitaryMenuTest, AStrikeNeverMakesTheStockNegative) {
  GetSystem<IManageMissiles>().FireMissile(NextDoor());
  game.Wait(1);
  EXPECT_TRUE(NextDoor().HasModifier("Irradiated"));
  EXPECT_EQ(Military().Stock(PotomicBomb), 0);
}

TEST_F(MilitaryMenuTest, EachWeaponIsOrderedBuiltAndFiredByTaps) {
  Military().advancedWeaponry = Military().antimatterMissiles = GetData<WorldData>().blightFired = true;
  GetData<BuildingData>().devCap = 30;
  EnemyNextDoor(Factions::Red, {});
  for (const auto& [name, mark] : {std::pair<std::string, std::string>{"Potomic Bomb", "Irradiated"},
                                   {"Antimatter Missile", "Unstable Matter"},
                                   {"Blight Bioweapon", "Blight Infected"}}) {
    Tap({"Military", "Weapons", "Order " + name});
    EXPECT_FALSE(game.CanTap("Launch a Strike"));
    game.Back();
    // Skips all but the last two seconds, so that the game's own clock has to finish the weapon:
    // of 300 seconds, 298 are produced by hand and the rest fall within PassSeconds(3).
    Produce(Military().WeaponryInQueue.at(0)->ConstructionTimeLeft - 2);
    PassSeconds(3);
    Tap({"Military", "Weapons", "Launch a Strike", "Choose " + name, "Pick a Target"});
    TapCell(game, NextDoor());
    game.Tap("Fire!");
    PassSeconds(2);
    EXPECT_TRUE(NextDoor().HasModifier(mark)) << name;
  }
}

}  // namespace

}  // namespace Kolvane
