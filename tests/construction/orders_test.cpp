/*
 * Follows orders through the books they touch: idle builders, development and its cap, building
 * counts and potatoes. A job is started by an order, a menu or a manager, and usually cut short by
 * zeroing its timer. Reload often falls in the middle of a job, which then has to come back
 * without being charged again. Captures and removals have to undo what an order took, and undo it
 * once. The expected figures rest on the fixture's start with two builders and a development cap
 * of 50.
 */
#include "construction/api/construction_data.h"
#include "construction/chopping.h"
#include "construction/colonization.h"
#include "construction/construction_manager.h"
#include "construction/exploitation.h"
#include "construction_test.h"
#include "core/api/sacrifice_data.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

// Makes a modifier with a single effect. The name matters only where a test looks it up again.
Modifier_Class Effect(HexModifierEffects effect, double amount, std::string name = "Test") {
  return {std::move(name), ModifierImages::Jungle, {effect}, {amount}};
}

TEST_F(ConstructionTest, AnOrderIsChargedOnceAndSurvivesAReload) {
  // A fortress costs 2, and a quarter off makes 1.5 in the player's total, while the province
  // itself still counts the full 2.
  Data().devReduction = 0.25;
  Order(Plot(0), Fortress, 1);
  Order(Plot(0), Fortress, 1);  // refused: one is running
  PassSeconds(5);
  const int left = Plot(0).TryGetBuilding()->TimeLeft()->TotalSeconds();
  Reload();
  EXPECT_EQ(Plot(0).TryGetBuilding()->TimeLeft()->TotalSeconds(), left);
  EXPECT_EQ(Data().builders, 1);
  EXPECT_EQ(Data().development, 1.5f);
  EXPECT_EQ(Plot(0).development(), 2);
  EXPECT_EQ(Counts().Forts, 1);
  EXPECT_FALSE(Data().AgrarianSocietyEligible);

  PassSeconds(left + 2);
  // Id 5 is the first level of Fortress: Farm takes 1 to 4, one id for each level.
  EXPECT_EQ(Plot(0).building(), 5);
  EXPECT_FALSE(Plot(0).construction());
  EXPECT_EQ(Data().builders, 2);
}

// As when an event takes a slot: with everyone at work the lost builder is owed, and the first to come back pays.
TEST_F(ConstructionTest, ASlotLostWhileEveryoneBuildsIsOwedUntilAJobEnds) {
  Order(Plot(0), Farm, 1);
  Order(Plot(1), Farm, 1);
  // Both builders are at work, so the idle count goes from 0 to -1 as the total falls to 1. The
  // first return only brings it back to 0, and the second gives the one idle builder.
  Data().RemoveBuilderSlot();
  EXPECT_EQ(Data().builders, -1);
  Reload();
  EXPECT_EQ(Data().builders, -1);
  Finish(Plot(0));
  EXPECT_EQ(Data().builders, 0);
  Finish(Plot(1));
  EXPECT_EQ(Data().builders, 1);
  EXPECT_EQ(Data().buildersTotal, 1);
}

// A campaign saved while a lost slot was paid by a builder at work, who was marked never to come back.
TEST_F(ConstructionTest, AJobSavedAsKeepingItsBuilderStillKeepsHim) {
  Order(Plot(0), Farm, 1);
  Order(Plot(1), Farm, 1);
  // Sets that state up by hand: one slot, nobody idle, and plot 0's job marked. The marked job
  // ends without adding a builder, so only plot 1's raises the count. With -1 here as well, the
  // lost slot would be paid for twice.
  Data().buildersTotal = 1;
  Data().builders = 0;
  Plot(0).TryGetBuilding()->TimeLeft()->NoReturnBuilder = true;
  Reload();
  Finish(Plot(0));
  EXPECT_EQ(Data().builders, 0);
  Finish(Plot(1));
  EXPECT_EQ(Data().builders, 1);
  EXPECT_EQ(Data().buildersTotal, 1);
}

TEST_F(ConstructionTest, ModifiersChangeTimesAndCostsWithinBounds) {
  const int farmSeconds = Data().BuildTime(1);
  for (double amount : {60.0, 2.9, -0.5}) Plot(0).AddModifier(Effect(HexModifierEffects::BuildTime, amount));
  // 60 + 2.9 - 0.5 is 62.4, and the time grows by whole seconds, so by 62.
  EXPECT_EQ(PlayerBuildSeconds(1, Plot(0)), farmSeconds + 62);

  // Half off and three quarters off come to more than the whole price, which stops at 0 instead of
  // handing development back. With 500 seconds taken away, the job ends with the next second.
  Data().devReduction = 0.5;
  Plot(1).AddModifier(Effect(HexModifierEffects::DevelopmentEfficiency, 0.75));
  Plot(1).AddModifier(Effect(HexModifierEffects::BuildTime, -500));
  Order(Plot(1), Farm, 1);
  PassSeconds(1);
  EXPECT_EQ(Plot(1).building(), 1);
  EXPECT_EQ(Data().development, 0);
}

TEST_F(ConstructionTest, ForestsSometimesRaiseTheCap) {
  Plot(0).SetBiome(Biomes::Forest);
  Random::Script({0, 6});  // the cover, then the roll
  Order(Plot(0), Farm, 1);
  EXPECT_EQ(TopNotificationTitle(), "Deforestation");
  EXPECT_EQ(Data().devCap, 52);
}

TEST_F(ConstructionTest, ALostSiteGivesBackItsBuilderAndItsDevelopment) {
  // Red may already own farms, so its count is compared with this one.
  const int redFarms = Counts(Factions::Red).Farms;
  Order(Plot(0), Farm, 1);
  Plot(0).FactionChange(Factions::Red);
  EXPECT_EQ(Data().builders, 2);
  EXPECT_EQ(Data().development, 0);
  EXPECT_EQ(Counts().Farms, 0);
  EXPECT_EQ(Counts(Factions::Red).Farms, redFarms + 1);

  Order(Plot(1), Farm, 1);
  // Plot 0 comes back with its job still running, but its builder was returned when the province
  // was lost. The end of the job must not add him again: one builder is idle and the other works
  // on plot 1.
  Plot(0).FactionChange(Factions::Russet);
  Finish(Plot(0));
  EXPECT_EQ(Data().builders, 1) << "the first builder came back twice";
}

TEST_F(ConstructionTest, RemovalDuringAnUpgradeLeavesNothingBehind) {
  Build(Plot(0), Farm, 1);
  Order(Plot(0), Farm, 2);
  Plot(0).TryRemoveBuilding();
  // Gives a timer left behind by the removed upgrade the chance to fire.
  PassSeconds(2);
  EXPECT_EQ(Data().builders, 2);
  EXPECT_EQ(Data().development, 0);
  EXPECT_EQ(Counts().Farms, 0);
  EXPECT_FALSE(Plot(0).object().FindChild("Scaffold"));
  Reload();
  EXPECT_FALSE(Plot(0).construction());
  EXPECT_FALSE(Plot(0).TryGetBuilding());
}

TEST_F(ConstructionTest, ForeignBuildingsCostThePlayerNothingUntilTheyAreTaken) {
  Plot(0).FactionChange(Factions::Red);
  Build(Plot(0), Farm, 4);
  EXPECT_EQ(Data().development, 0);
  Plot(0).FactionChange(Factions::Russet);
  // The player is charged for all four farm levels at 1 each when the province is taken, not while
  // Red builds them.
  EXPECT_EQ(Data().development, 4);
  EXPECT_EQ(Data().devCap, 52);
  Plot(0).FactionChange(Factions::Red);
  // The development went back with the capture, so this removal must not take it off a second time
  // and push the total below 0.
  Plot(0).TryRemoveBuilding();
  EXPECT_EQ(Data().development, 0);
}

TEST_F(ConstructionTest, AGiftIsCountedAndReplacesWhatStoodThere) {
  Build(Plot(0), Farm, 2);
  EXPECT_TRUE(GiveBuilding(Plot(0), BuildingType(Fortress, 4)));
  // No time has passed since the first gift, and a second one on the same plot is refused.
  EXPECT_FALSE(GiveBuilding(Plot(0), BuildingType(Hospital, 1)));
  PassSeconds(2);
  EXPECT_EQ(Counts().Farms, 0);
  // A gift of level 4 counts as four levels at once, yet costs no development, and what the farm
  // had used is given back.
  EXPECT_EQ(Counts().Forts, 4);
  EXPECT_EQ(Data().development, 0);
  EXPECT_EQ(Plot(0).SumOfEffect(HexModifierEffects::DefendHP), 0.45);
}

TEST_F(ConstructionTest, TheBooksBalanceAfterAnyMixOfOrdersCapturesRemovalsAndReloads) {
  // The fixed seed repeats the same moves on each run. Range leaves out its upper bound, so move
  // runs from 0 to 19: 0 to 7 order, 8 gives, 9 to 13 finish, 14 to 17 change the owner, 18
  // removes and 19 reloads.
  Generator dice(7);
  for (int step = 0; step < 300 && !HasFailure(); ++step) {
    Hex_Info& plot = Plot(dice.Range(0, 6));
    const int move = dice.Range(0, 20);
    // Adding 1 to an id gives the next level only below the top one; from there it would run into
    // another family, so canGrow has to be checked before next is used.
    const int next = plot.building() != 0 ? plot.building() + 1 : BuildingType(move % 2 ? Farm : RegimentalCamp, 1);
    const bool canGrow = !IsFullyUpgraded(plot.building()) && !IsBeingBuiltOn(plot);
    if (move < 8 && canGrow) GetSystem<IManageConstruction>().BuildConfirmation(next, plot);
    if (move == 8 && canGrow) GiveBuilding(plot, next, 30);
    if (move >= 9 && move < 14 && IsBeingBuiltOn(plot)) Finish(plot);
    if (move >= 14 && move < 18) plot.FactionChange(plot.IsPlayers() ? Factions::Red : Factions::Russet);
    if (move == 18) plot.TryRemoveBuilding();
    if (move == 19) Reload();

    // Counts everything afresh from the map, apart from the running totals that orders, captures
    // and removals adjust.
    float development = 0;
    int levels = 0, busyBuilders = 0;
    for (const Ref<Hex_Info>& land : LandOf(Factions::Russet)) {
      const Ref<Building> building = land->TryGetBuilding();
      if (!building) continue;
      development += land->development();
      levels += building->level;
      // The condition adds 0 or 1. A job marked NoReturnBuilder is left out, as nobody comes back
      // from it.
      busyBuilders += building->IsBeingBuilt() && !building->TimeLeft()->NoReturnBuilder;
    }
    SCOPED_TRACE(step);
    EXPECT_EQ(Data().development, development);
    EXPECT_EQ(Counts().Farms + Counts().RegimentCamps, levels);
    EXPECT_EQ(Data().builders + busyBuilders, Data().buildersTotal);
  }
}

TEST_F(ConstructionTest, ColonisingTakesABuilderAndRaisesTheCapTwice) {
  auto& colonies = GetSystem<IManageColonization>();
  Plot(0).FactionChange(Factions::NoFaction);
  Data().builders = 0;
  // With nobody idle, the start must be refused and leave the province untouched.
  colonies.StartColonization(Plot(0), Factions::Russet);
  EXPECT_FALSE(Plot(0).construction());

  Data().builders = 1;
  TapCell(game, Plot(0));
  game.Tap("Colonize");
  game.Expect("Colonizing...");
  Reload();
  EXPECT_EQ(Data().builders, 0);
  Data().InProgressColonization.back()->SetTotalSeconds(0);
  PassSeconds(2);
  EXPECT_TRUE(Plot(0).IsPlayers());
  EXPECT_EQ(Data().devCap, 54);
  EXPECT_EQ(Data().builders, 1);
}

TEST_F(ConstructionTest, ABuildingOutlastsAReloadWhileItsJungleIsChopped) {
  Build(Plot(0), Farm, 1);
  Plot(0).SetBiome(Biomes::Jungle);
  Plot(0).AddModifier(Effect(HexModifierEffects::BuildTime, 60, "Overgrowth"));
  Data().clearJunglesAllowed = true;
  OpenMenuOn(Plot(0));
  Play("tap Chop\ntap Confirm");
  Reload();
  // A province being chopped counts as under construction too, and this must not stop its finished
  // farm from paying the usual 40.
  EXPECT_TRUE(Plot(0).construction());
  EXPECT_EQ(Harvest(Plot(0)), 40);

  // Read after the harvest, so that the 50 is the payment for the chopping alone.
  const int before = Potatoes();
  Data().InProgressChopping.back()->SetTotalSeconds(0);
  PassSeconds(2);
  EXPECT_EQ(Potatoes() - before, 50);
  EXPECT_EQ(Data().devCap, 50.25f);
  EXPECT_TRUE(Plot(0).chopped());
  EXPECT_FALSE(Plot(0).HasModifier("Overgrowth"));
}

TEST_F(ConstructionTest, ExploitingTurnsDevelopmentIntoPotatoes) {
  Build(Plot(0), Fortress, 2);
  Data().exploitationAllowed = true;
  OpenMenuOn(Plot(0));
  Play("tap Exploit\nexpect gain 900 potatoes\ntap Confirm");
  Reload();
  // Set while the job already runs, so the gain in attack has to be worked out when it ends.
  GetData<SacrificeData>().deityCode = 9;
  GetData<SacrificeData>().sacrificeTier = 3;
  const int before = Potatoes();
  const double attack = FactionOf(Factions::Russet).artAP;
  Data().InProgressExploitation.back()->SetTotalSeconds(0);
  PassSeconds(2);
  // The payment has to match the 900 that the sheet promised before the job began.
  EXPECT_EQ(Potatoes() - before, 900);
  EXPECT_EQ(Data().devCap, 47);
  EXPECT_EQ(Data().development, 0);
  EXPECT_EQ(Plot(0).building(), 0);
  EXPECT_NEAR(FactionOf(Factions::Russet).artAP, attack + 0.02, 1e-9);
}

TEST_F(ConstructionTest, AComputerFactionColonisesUnseenWithOneOfItsColonists) {
  Plot(0).FactionChange(Factions::NoFaction);
  const int colonists = FactionOf(Factions::Red).Colonists;
  const auto job = MakeShared<ColonizationData>(Factions::Red, Plot(0).c(), Plot(0).n(), 0);
  // The job takes one of Red's colonists and gives him back at the end; a single tick by hand is
  // enough to finish it.
  GetSystem<IManageColonization>().InitiateTimer(job);
  EXPECT_EQ(FactionOf(Factions::Red).Colonists, colonists - 1);
  EXPECT_FALSE(game.Shows("Colonizing..."));
  GetSystem<Colonization_Manager>().TickAllTimersDown();
  EXPECT_EQ(Plot(0).occupation(), Factions::Red);
  EXPECT_EQ(FactionOf(Factions::Red).Colonists, colonists);
}

TEST_F(ConstructionTest, AbortedJobsFreeTheirProvincesAndBuildersAndPayNothing) {
  Plot(1).FactionChange(Factions::NoFaction);
  Build(Plot(3), Fortress, 1);
  Order(Plot(0), Farm, 1);
  GetSystem<IManageColonization>().StartColonization(Plot(1), Factions::Russet);
  GetSystem<IManageChopping>().StartChopping(Plot(2));
  GetSystem<IManageExploitDevelopment>().StartExploitation(Plot(3));
  const int before = Potatoes();

  Plot(0).TryGetBuilding()->Abort();
  Plot(1).object().GetComponentInChildren<ColonizationTimer>()->Abort();
  Plot(2).object().GetComponentInChildren<Chopper_Component>()->Abort();
  Plot(3).object().GetComponentInChildren<ExploitDevelopment_Component>()->Abort();
  for (int plot = 0; plot < 4; ++plot) EXPECT_FALSE(Plot(plot).construction()) << plot;
  EXPECT_EQ(Data().builders, 2);
  EXPECT_EQ(Potatoes(), before);
  // An aborted chop still leaves the province marked as chopped, and an aborted exploitation
  // leaves the fortress standing.
  EXPECT_TRUE(Plot(2).chopped());
  EXPECT_EQ(Plot(3).building(), BuildingType(Fortress, 1));
}

}  // namespace
}  // namespace Kolvane
