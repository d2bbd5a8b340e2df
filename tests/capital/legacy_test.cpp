/*
 * Exercises the older singletons, saver and cloud storage, which the tests add to the running
 * scene themselves. Each test creates the components it needs under the scene root, fills their
 * public fields and calls their methods directly. Battle tests build an attacker of ten infantry
 * with no faction bonuses, so the expected strength follows from the province and the sea flags
 * alone. Several flags are static and shared by all instances, which is why tests set them
 * explicitly before relying on them.
 */
#include "capital/capital_test.h"
#include "capital/legacy/army_singleton.h"
#include "capital/legacy/cloud_campaign_save.h"
#include "capital/legacy/deep_fry_scripts.h"
#include "capital/legacy/screen_singletons.h"
#include "capital/legacy/world_singleton.h"
#include "core/api/extension_methods.h"
#include "core/api/game_saver.h"
#include "core/api/map_data.h"
#include "core/api/service_container.h"
#include "map/api/hex_info.h"
#include "military/api/battle_script.h"
#include "military/api/brawler.h"
#include "platform/animation/animator.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

template <class T>
T& Add() {
  return AddObjectWith<T>(Scenes::ActiveRoot());
}

// A bare province that is not the player's, with or without a coast.
Hex_Info& ForeignProvince(bool coastal) {
  // Land with fewer than six neighbours counts as coastal. The first match is taken, so repeated
  // calls can return the same province, cleared again. One must exist, as the result is
  // dereferenced at once.
  Hex_Info& province = **std::ranges::find_if(AllLand(), [coastal](const Ref<Hex_Info>& land) {
    return land->IsUnclaimed() && (Extension_Methods::FindSurroundingLand(*land).size() < 6) == coastal;
  });
  province.modifierList().clear();
  return province;
}

// Ten infantry of Red, without bonuses, attack the target.
Army_Singleton& ArmyAttacking(Hex_Info& target) {
  FactionOf(Factions::Red).infAP = FactionOf(Factions::Red).infHP = 0;
  auto& army = Add<Army_Singleton>();
  army.attackTarget = target;
  army.attackAggressor = CapitalProvince().object();
  // The fifth entry is not a troop count but the number of the attacking faction.
  army.currentTroops[Army_Singleton::kAttacker] = {10, 0, 0, 0, ToInt(Factions::Red)};
  return army;
}

using LegacyTest = CapitalTest;

// Tests that add a saver can therefore rely on it being the only one.
TEST_F(LegacyTest, TheGameSceneHoldsNoOlderSaver) { EXPECT_FALSE(Scenes::FindComponent<Game_Saver>()); }

TEST_F(LegacyTest, TheSingletonsSaveThroughTheOlderSaverAndLoadFromIt) {
  auto& saver = Add<Game_Saver>();
  auto& world = Add<World_Singletonzz>();
  auto& army = Add<Army_Singleton>();
  world.InitializeIndependentClasses();
  World_Singletonzz::VolcanoFired = Army_Singleton::highSeas = true;
  army.looting = 75;
  // The singletons first put their values into the saver's records; only the saver's own Save
  // writes the file.
  world.Save();
  army.Save();
  saver.Save();

  // Static flags survive the old instances, so they are cleared to show that the later true values
  // come from the file.
  World_Singletonzz::VolcanoFired = Army_Singleton::highSeas = false;
  Preferences::SetInt("load", 1);
  // The load preference makes a newly added saver read the file. It has to exist before the
  // singletons, which take their values from it when they are added.
  EXPECT_EQ(Add<Game_Saver>().SavedClasses->Map_Data->BasicMapData.size(), AllLand().size());
  Add<World_Singletonzz>();
  EXPECT_EQ(Add<Army_Singleton>().looting, 75);
  EXPECT_TRUE(World_Singletonzz::VolcanoFired && Army_Singleton::highSeas);
}

TEST_F(LegacyTest, AFileWithoutARecordSetIsNotOverwritten) {
  auto& saver = Add<Game_Saver>();
  Files::Write(SAVE_FILE_NAME, "mash");
  saver.Load();
  // Text that is no record set leaves the saver without records, and saving in that state must not
  // touch the file.
  EXPECT_FALSE(saver.SavedClasses);
  saver.Save();
  EXPECT_EQ(Files::Read(SAVE_FILE_NAME), "mash");
}

TEST_F(LegacyTest, AWriteIntoAClosedSlotOpensItAndCanBeReadBack) {
  GameServiceSaveManagement cloud;
  const auto records = MakeShared<AllSaveClasses>();
  records->World_Data->day = 42;
  // No open slot is passed, so the write has to open save1 first, which takes some frames.
  cloud.WriteSavedGameData(nullptr, Serialize(records), "save1");
  game.RunFrames(5);
  EXPECT_FALSE(cloud.ReturnSavedGameData());
  CloudSaves::OpenWithAutomaticConflictResolution(
      "save1", [&](Shared<SavedGame> opened, const std::string& error) { cloud.OpenSavedGameCallback(opened, error); });
  game.RunFrames(5);
  // The first call after opening only starts the read, and its result is ignored. The data is
  // there for the call made some frames later.
  cloud.ReturnSavedGameData();
  game.RunFrames(5);
  EXPECT_EQ(cloud.ReturnSavedGameData()->World_Data->day, 42);
}

TEST_F(LegacyTest, TheWorldLoopRunsItsChecksUntilTheyAreRemoved) {
  auto& world = Add<World_Singletonzz>();
  int runs = 0;
  const auto check = MakeShared<GenericSecondCheck>("Count", [&] { ++runs; });
  world.SecondCheckClassList.push_back(check);
  game.Wait(1.5);
  // Removal is requested through a second list holding the same shared check. The count then stays
  // at 2 through three more seconds.
  world.SecondChecksToRemove.push_back(check);
  game.Wait(3);
  EXPECT_EQ(runs, 2);
}

TEST_F(LegacyTest, FryingGivesAndTakesEachLevelsBonus) {
  auto& fryer = Add<DeepFry_Scripts>();
  fryer.FwooshSound = "world/fwoosh";
  fryer.FryAnimator = Add<Animator>();
  SliderBar(0, 31).Into(fryer.frySlide).Build(fryer);
  // A copy, so that the later comparisons see the values from before any frying.
  const FactionData before = fryer.russetData();
  const int happiness = DataReference::Happiness();
  fryer.fryLevel = 9;
  Random::Script({36, 35});
  fryer.leveling();
  fryer.leveling();
  // Two tries from level 9 end at 10, so one of the two draws raises the level and the other does
  // not.
  EXPECT_EQ(fryer.frySlide->value(), 10);
  EXPECT_EQ(DataReference::Happiness(), happiness - 1);
  EXPECT_DOUBLE_EQ(fryer.russetData().artAP, before.artAP + 0.01);
  fryer.loseLevel();
  // Adding and then subtracting 0.01 may leave a tiny rounding error, hence the tolerance.
  EXPECT_NEAR(fryer.russetData().artAP, before.artAP, 1e-12);
  EXPECT_NEAR(fryer.russetData().artHP, before.artHP, 1e-12);

  fryer.fryLevel = 31;
  fryer.leveling();
  // Measured from the start of the test, so the 8 potatoes are the total of all three tries.
  EXPECT_EQ(fryer.russetData().Potatoes, before.Potatoes - 8);
}

TEST_F(LegacyTest, TheSeaChangesTheAttackersStrength) {
  struct Case {
    bool lure, highSeas, coastal, river;
    double attack;
  };
  // Ten infantry are worth 10 without any effect. On a coast high seas take 10 percent and the
  // lure adds 15, but both together give 13.5, not the 10.5 that adding them up would yield. A
  // river inland does give 10.5.
  const Case cases[] = {{false, false, true, false, 10},
                        {false, true, true, false, 9},
                        {true, false, true, false, 11.5},
                        {true, true, true, false, 13.5},
                        {true, true, false, true, 10.5}};
  for (const Case& sea : cases) {
    Hex_Info& target = ForeignProvince(sea.coastal);
    if (sea.river) target.AddModifier(Modifier_Class("River", ModifierImages::River, {}, {}));
    Army_Singleton::lureOfTheSea = sea.lure;
    Army_Singleton::highSeas = sea.highSeas;
    Army_Singleton& army = ArmyAttacking(target);
    army.CalculateTroopValues();
    EXPECT_NEAR(army.attackerValues[0], sea.attack, 1e-9);
    // The sea changes attack only: health stays at 10 * 22.
    EXPECT_EQ(army.aStartHP, 220);
  }
}

TEST_F(LegacyTest, TheGarrisonDefendsWithItsProvincesBonuses) {
  using enum HexModifierEffects;
  Hex_Info& target = ForeignProvince(false);
  // Effects and values are paired by position: 0.5 for DefendHP, 1 for RangeHPDefend and 1 for
  // InfAPAttack.
  target.AddModifier(Modifier_Class("Hills", ModifierImages::HP, {DefendHP, RangeHPDefend, InfAPAttack}, {0.5, 1, 1}));
  Army_Singleton& army = ArmyAttacking(target);
  FactionOf(Factions::Russet).rangeHP = 0;
  CapitalProvince().army()->SetCounts({0, 10, 0});
  const DefenderBattleValues defenders = army.AllPlayersTroops();
  // Ten ranged troops of 14 health each, times 1 + 0.5 + 1 from the province, make 350. Setting
  // rangeHP to zero keeps the faction's own bonus out of the product.
  EXPECT_EQ(defenders.startHP, 2.5 * 10 * 14);
  EXPECT_EQ(*defenders.currentDefTroops, (std::vector{0, 10, 0, 0}));
  // The defenders are drawn out of the capital, which is left empty.
  EXPECT_EQ(CapitalProvince().armySize(), 0);
  // The last bonus works for the attacker: 10 * (1 + 1).
  EXPECT_EQ(army.attackerValues[0], 20);
}

TEST_F(LegacyTest, BrawlersFaceEachOtherUnderTheirHealthBars) {
  Army_Singleton& army = ArmyAttacking(CapitalProvince());
  army.battlePotato = BrawlerTemplate;
  army.healthBarCanvas = [](GameObject& bar) {
    bar.AddComponent<HealthBar_Component>().dieObject = bar.AddChild("Die");
  };
  auto& battle = Add<Battle_Script>();
  // Fills in the battle's data before the brawlers are spawned for it.
  army.SetUpAggressiveBattleData(battle);
  army.spawnBattlePotatoes(battle, Factions::Red);
  const Vec3 capital = CapitalProvince().object().position();
  EXPECT_EQ(battle.BattleInfo->returnC(), CapitalProvince().c());
  EXPECT_NEAR(army.spawnedPotatoBrawlerd->position().x, capital.x - 0.5f, 1e-4);
  // A negative horizontal scale mirrors the attacker, so that it faces the defender on the left.
  EXPECT_LT(army.spawnedPotatoBrawlera->localScale().x, 0);
  const auto bar = army.spawnedPotatoBrawlera->GetComponentInChildren<HealthBar_Component>();
  EXPECT_TRUE(bar->attacker);
  EXPECT_NEAR(bar->object().position().y, capital.y - 0.3f, 1e-4);
}

TEST_F(LegacyTest, TheTopPanelsHandlersReachTheServices) {
  auto& panel = Add<TopPanel_Singleton>();
  panel.StartAssassinationNoCooldown();
  panel.TapForAssassination();
  game.Expect("x1");
}

}  // namespace
}  // namespace Kolvane
