/*
 * Drives the construction sheets by taps, as a player would, and checks what they show and whether
 * Confirm can be tapped. OpenMenuOn answers waiting popups, taps the province and then Build,
 * which leads to the list of families on empty land and to the upgrade sheet where a building
 * stands. Figures are written straight into the building data between taps, so a test controls the
 * room for development and the idle builders. An open sheet has to follow such changes, and a tap
 * on it has to be judged by the state at that moment.
 */
#include "construction/menus/order_details.h"
#include "construction_test.h"
#include "core/api/world_data.h"
#include "platform/base/format.h"
#include "special_events/api/blight.h"
#include "support/achievements.h"

namespace Kolvane {
namespace {

TEST_F(ConstructionTest, EveryFamilyIsBuiltUpgradedCollectedFromAndDemolishedByTaps) {
  Data().ciaAllowed = Data().adminAllowed = Data().manuAllowed = Data().courtHouseAllowed = true;
  // At capitalLevel 1 a sheet confirms level 2 but not level 3; with 3 the fourth level can be
  // confirmed as well.
  Data().capitalLevel = 3;
  for (BuildingFamily family : EnumValues<BuildingFamily>()) {
    SCOPED_TRACE(EnumName(family));
    // The flag is true only while the menu is opened, and gets its old value back before any time
    // runs on.
    const bool blightFired = std::exchange(GetData<WorldData>().blightFired, true);
    OpenMenuOn(Plot(0));
    GetData<WorldData>().blightFired = blightFired;
    game.Tap(TextsOf(family).name);
    game.Tap("Confirm");
    Finish(Plot(0));
    for (int level = 2; level <= kBuildingLevels; ++level) {
      OpenMenuOn(Plot(0));
      game.Tap("Confirm");
      Finish(Plot(0));
      ASSERT_EQ(Plot(0).building(), BuildingType(family, level));
    }
    // The cast gives null for a family without a collection timer, which then skips this part.
    if (Plot(0).TryGetBuilding().As<ResourceCollectionBuilding>()) {
      Collector(Plot(0)).resourceData->SetTotalSeconds(0);
      PassSeconds(1);
      game.Tap(Format("{0} Collection Button", family == Farm            ? "Farm"
                                               : family == CompostCenter ? "Compost"
                                                                         : "Research"));
      EXPECT_FALSE(Collector(Plot(0)).CollectionTimeIsFinished());
    }
    OpenMenuOn(Plot(0));
    game.Tap("Demolish");
    // The next family starts on this same plot, so the building, its development and its builder
    // must all have been given back.
    EXPECT_EQ(Plot(0).building(), 0);
    EXPECT_EQ(Data().development, 0);
    EXPECT_EQ(Data().builders, 2);
  }
  EXPECT_TRUE(Unlocked("The Administration"));
}

// The top bar, the panels and the pages write development alike.
TEST(DevelopmentText, CutsTowardZeroToATenth) {
  // Cutting is not rounding: 6.96 gives 6.9, not 7. A small negative such as -0.04 gives 0 without
  // a minus sign, and whole numbers carry no decimal.
  const std::pair<double, const char*> cases[] = {{7.3f, "7.3"},  {10.0f - 2.7f, "7.3"}, {7, "7"},  {6.96, "6.9"},
                                                  {-0.5, "-0.5"}, {-0.04, "0"},          {48, "48"}};
  for (const auto& [development, text] : cases) EXPECT_EQ(DevelopmentText(development), text) << development;
}

TEST_F(ConstructionTest, TheBuildMenuShowsWhatIsLacking) {
  // A cap of 6 less 4.5 leaves 1.5: enough for a farm at 1, but not for a fort at 2.
  Data().devCap = 6;
  Data().development = 4.5f;
  PassSeconds(1);
  game.Expect("1.5");  // the top bar
  OpenMenuOn(Plot(0));
  Play("expect -- from 1.5\ntap Farm\nexpect -1 from 1.5");
  EXPECT_TRUE(game.CanTap("Confirm"));
  game.Tap("Fort");
  EXPECT_FALSE(game.CanTap("Confirm"));
  // The farm is affordable, so after this only the lack of a builder can block Confirm.
  Data().builders = 0;
  Play("tap Farm\nexpect 0 / 2 Available");
  EXPECT_FALSE(game.CanTap("Confirm"));
}

// Room for development that grows and a builder who comes home show on an open sheet at once, and let it confirm.
TEST_F(ConstructionTest, BothSheetsKeepUpWithTheDevelopmentAndTheBuilders) {
  Build(Plot(1), Farm, 1);
  Data().devCap = 6;
  Data().development = 6;
  OpenMenuOn(Plot(0));
  game.Tap("Farm");
  EXPECT_FALSE(game.CanTap("Confirm"));
  // The sheet stays open while the cap grows, and 8 less 6 gives the new room of 2. Only frames
  // run; no tap refreshes it.
  Data().devCap = 8;
  game.RunFrames();
  game.Expect("-1 from 2");
  EXPECT_TRUE(game.CanTap("Confirm"));
  game.Back();

  Data().devCap = 50;
  Data().capitalLevel = 1;
  Order(Plot(3), Farm, 1);
  Order(Plot(4), Farm, 1);
  OpenMenuOn(Plot(1));
  game.Expect("0/2 Available");
  EXPECT_FALSE(game.CanTap("Confirm"));
  Finish(Plot(3));
  game.Expect("1/2 Available");
  EXPECT_TRUE(game.CanTap("Confirm"));
}

// With no building chosen yet, or none higher to build, a sheet still shows the room for development as it grows.
TEST_F(ConstructionTest, ASheetWithNothingToPayForKeepsUpWithTheRoomForDevelopment) {
  Build(Plot(1), Farm, kBuildingLevels);
  // Plot 0 is empty and plot 1 fully upgraded: in both cases there is no price, and the sheet
  // writes -- in its place.
  for (const Hex_Info* plot : {&Plot(0), &Plot(1)}) {
    OpenMenuOn(*plot);
    const auto room = [this] { return "-- from " + DevelopmentText(Data().FreeDevelopmentLeft()); };
    game.Expect(room());
    Data().devCap += 2;
    game.RunFrames();
    game.Expect(room());
    game.Back();
  }
}

// Two builders at work when a slot is lost and then given back: the lost one is still owed, so neither menu starts a
// third job, and no figure counts fewer than none.
TEST_F(ConstructionTest, ASlotLostAndGivenBackWhileAllBuildFreesNobody) {
  Build(Plot(2), Farm, 1);
  Order(Plot(0), Farm, 1);
  Order(Plot(1), Farm, 1);
  // The order matters, as the second change builds on the first: idle builders go from 0 of 2 to
  // -1 of 1, then to 0 of 2. The figure on screen stops at 0, while the stored -1 keeps the debt.
  const std::pair<void (BuildingData::*)(), int> changes[] = {{&BuildingData::RemoveBuilderSlot, 1},
                                                              {&BuildingData::AddExtraBuilder, 2}};
  for (const auto& [change, slots] : changes) {
    SCOPED_TRACE(slots);
    (Data().*change)();
    Reload();
    game.Expect(Format("0/{0}", slots));  // the top bar
    EXPECT_FALSE(game.Shows("-1/"));
    // Plot 3 is empty and plot 2 has a farm, so both kinds of sheet are tried. They space the same
    // figure differently.
    OpenMenuOn(Plot(3));
    Play(Format("tap Farm\nexpect 0 / {0} Available", slots));
    EXPECT_FALSE(game.CanTap("Confirm"));
    game.Back();
    OpenMenuOn(Plot(2));
    game.Expect(Format("0/{0} Available", slots));
    EXPECT_FALSE(game.CanTap("Confirm"));
    game.Back();
  }
  Finish(Plot(0));
  game.Expect("1/2");
}

TEST_F(ConstructionTest, NoSecondAgencyIsOfferedWhileTheFirstIsBuilt) {
  Data().ciaAllowed = true;
  Order(Plot(1), CIA, 1);
  OpenMenuOn(Plot(0));
  // Shows that the list is open; without it, the check for Agency would also pass on a wrong
  // screen.
  game.Expect("Choose a Building");
  EXPECT_FALSE(game.Shows("Agency"));
}

TEST_F(ConstructionTest, UpgradesWaitForTheCapital) {
  Build(Plot(0), Farm, 2);
  Data().capitalLevel = 1;
  OpenMenuOn(Plot(0));
  // Two farm levels have used 2 of the 50, hence 48. The price is affordable, so only the
  // capital's level blocks Confirm.
  Play("expect -1 from 48\nexpect outshine the capital");
  EXPECT_FALSE(game.CanTap("Confirm"));
  game.Back();

  // These orders go past the menu and succeed with capitalLevel still at 1: the sheet keeps that
  // limit, not the order.
  Build(Plot(0), Farm, 4);
  OpenMenuOn(Plot(0));
  game.Expect("as grand as it gets");
  EXPECT_FALSE(game.CanTap("Confirm") || game.Shows("outshine"));
}

TEST_F(ConstructionTest, MenusRefuseAProvinceThatWasLostMeanwhile) {
  OpenMenuOn(Plot(0));
  game.Tap("Farm");
  // The owner changes behind the open sheet, so Confirm has to look again before it starts a job.
  Plot(0).FactionChange(Factions::NoFaction);
  game.Tap("Confirm");
  EXPECT_FALSE(Plot(0).construction());

  Build(Plot(1), Farm, 1);
  OpenMenuOn(Plot(1));
  Plot(1).SetBeingAttacked(true);
  game.Tap("Demolish");
  EXPECT_EQ(Plot(1).building(), 1);
  EXPECT_FALSE(game.Shows("Demolish"));
}

TEST_F(ConstructionTest, TheGuideButtonOpensTheFamilysPageAndLeadsBack) {
  for (BuildingFamily family : EnumValues<BuildingFamily>()) {
    SCOPED_TRACE(EnumName(family));
    GiveBuilding(Plot(0), BuildingType(family, 1));
    Finish(Plot(0));
    OpenMenuOn(Plot(0));
    game.Tap("Guide");
    game.Wait(1);
    game.Expect(TextsOf(family).guidePage);
    // The page covers the sheet. Once it is closed, Demolish works without opening the menu again.
    EXPECT_FALSE(game.CanTap("Demolish"));
    game.Tap("Close");
    game.Tap("Demolish");
    EXPECT_EQ(Plot(0).building(), kNoBuilding);
  }
}

TEST_F(ConstructionTest, BothMenusSendABuilderToClearTheBlight) {
  Data().clearBlightAllowed = true;
  Build(Plot(0), Farm, 1);
  for (const int plot : {0, 1}) {
    GetSystem<IBlightSystem>().AddBlightToTile(Plot(plot));
    OpenMenuOn(Plot(plot));
    Play("tap Cure\nexpect 1:15\ntap Confirm");  // the time that the builder takes
  }
  Reload();
  // Two jobs hold the two builders, and the save has to keep both the jobs and the count.
  EXPECT_EQ(Data().builders, 0);
  for (const auto& job : Data().InProgressBlightClear) job->SetTotalSeconds(0);
  PassSeconds(2);
  EXPECT_FALSE(Plot(0).IsBlighted() || Plot(1).IsBlighted());
  EXPECT_EQ(Data().builders, 2);
  EXPECT_EQ(Harvest(Plot(0)), 40);
}

}  // namespace
}  // namespace Kolvane
