/*
 * Orders buildings on the fixture's plots, lets them finish, and compares potatoes, timers,
 * modifiers, counts and global bonuses with worked figures. Order starts a job, Finish zeroes its
 * clock and runs one second, and Harvest zeroes the collection timer and returns the difference in
 * potatoes. The state lies in shared records, so a test that needs a starting figure reads it
 * first. Several cases hang on the moment a level takes effect: some values move with the order,
 * others only when the job is done. Where chance decides, the rolls are scripted before the call
 * that draws them.
 */
#include "ai/api/intatergence_data.h"
#include "construction/construction_manager.h"
#include "construction_test.h"
#include "core/api/world_data.h"
#include "menu/api/profile.h"
#include "military/api/military_data.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/ui/inspection.h"
#include "platform/ui/widget.h"
#include "research/api/research.h"
#include "theme/palette.h"

namespace Kolvane {
namespace {

TEST_F(ConstructionTest, FarmsAndCompostCentersPayByLevelAndLand) {
  Build(Plot(0), Farm, 4);
  // The same modifier goes on twice, so the 304 also settles how duplicates combine.
  const Modifier_Class rich("Rich", ModifierImages::Harvest, {HexModifierEffects::FarmGain}, {2.5});
  Plot(0).AddModifier(rich);
  Plot(0).AddModifier(rich);
  EXPECT_EQ(Harvest(Plot(0)), 304);
  // An addition of -500 outweighs the whole harvest, and the payout stops at 0 rather than taking
  // potatoes away.
  Data().FarmAddition = -500;
  EXPECT_EQ(Harvest(Plot(0)), 0);

  Build(Plot(1), CompostCenter, 3);
  Data().CompostAddition = 5;
  for (const Ref<Hex_Info>& land : Extension_Methods::FindSurroundingLand(Plot(1))) {
    if (!land->capital()) land->SetBlightProgress(100);  // two of them are the player's
  }
  Plot(1).SetBlightProgress(100);
  EXPECT_EQ(Harvest(Plot(1)), 180);
}

TEST_F(ConstructionTest, AHarvestWaitsThroughAReloadAndIsTakenOnce) {
  Build(Plot(0), Farm, 1);
  // The timer runs out within the three seconds, and the ripe harvest then has to come through the
  // save. Of the tap and the direct call after it only one may pay: 40 is one level 1 harvest, 80
  // would be two.
  Collector(Plot(0)).resourceData->SetTotalSeconds(1);
  PassSeconds(3);
  Reload();
  const int before = Potatoes();
  game.Tap("Farm Collection Button");
  Collector(Plot(0)).CollectResource();
  EXPECT_EQ(Potatoes() - before, 40);
  EXPECT_EQ(Collector(Plot(0)).resourceData->TotalSeconds(), 60);
}

// A ripe harvest's pin bobs over its farm, as large as any target, but never onto the timer of the tower in the
// province above, nor down onto the middle of the farm, where a tap opens its ring.
TEST_F(ConstructionTest, ARipeHarvestsPinIsAWholeTargetClearOfTheTimerAboveAndTheMiddle) {
  Build(Plot(0), MilitaryResearchTower, 1);
  const ProvinceList around = Extension_Methods::FindSurroundingLand(Plot(0));
  // Looks for the neighbour straight below, where a pin above the farm comes closest to the
  // tower's timer.
  const auto beneath = std::ranges::find_if(around, [](const Ref<Hex_Info>& land) {
    const Vec3 way = land->object().position() - Plot(0).object().position();
    return way.y < 0 && std::abs(way.x) < 0.5f;
  });
  ASSERT_NE(beneath, around.end());
  Hex_Info& farm = **beneath;
  // This neighbour may lie outside the six plots that SetUp prepares, so it gets the same owner,
  // visibility and land.
  farm.FactionChange(Factions::Russet);
  farm.SetKnownOnMap(true);
  farm.SetBiome(Biomes::Grasslands);
  Build(farm, Farm, 1);
  Collector(farm).resourceData->SetTotalSeconds(1);
  PassSeconds(3);
  ASSERT_TRUE(game.CanTap("Farm Collection Button"));
  Widget& pin = *farm.object().FindDescendant("Farm Collection Button")->GetComponent<Widget>();
  EXPECT_GE(pin.screenRect().width, Palette::kTarget);
  const float middle = Camera::WorldToCanvas(farm.object().position().xy()).y;
  // Six looks, 0.15 seconds apart, follow the pin as it bobs; a single look could miss its highest
  // or lowest point.
  for (int moment = 0; moment < 6; ++moment) {
    for (const std::string& fault : Ui::MapLabelFaults())
      EXPECT_EQ(fault.find("Collection Button"), std::string::npos) << fault;
    // Canvas y grows downwards, so the pin's lower edge has to stay more than 5 units above the
    // farm's middle.
    EXPECT_LT(pin.screenRect().yMax(), middle - 5);
    game.Wait(0.15);
  }
}

TEST_F(ConstructionTest, ACountdownRunsOnceAfterACaptureDuringAnUpgrade) {
  Build(Plot(0), MilitaryResearchTower, 1);
  Collector(Plot(0)).resourceData->SetTotalSeconds(20);
  Order(Plot(0), MilitaryResearchTower, 2);
  Plot(0).FactionChange(Factions::Red);
  Plot(0).FactionChange(Factions::Russet);
  Finish(Plot(0));
  // The second in which Finish ends the upgrade does not count, so 20 less 5 leaves 15. Another
  // countdown left over from the two captures would take off more.
  PassSeconds(5);
  EXPECT_EQ(Collector(Plot(0)).resourceData->TotalSeconds(), 15);
}

TEST_F(ConstructionTest, TowersFeedTheirTreeOrTheirOwnersResearchLevel) {
  Data().researchTimeAddition = 10;
  Build(Plot(0), StabilityResearchTower, 4);
  const int points = GetSystem<IResearchMaster>().sPoints();
  Harvest(Plot(0));
  EXPECT_EQ(GetSystem<IResearchMaster>().sPoints(), points + 3);
  EXPECT_EQ(Collector(Plot(0)).resourceData->TotalSeconds(), 55);

  Plot(1).FactionChange(Factions::Red);
  const int level = FactionOf(Factions::Red).researchLevel;
  // A rival's tower raises its owner's level by one for each of its three levels, and the reload
  // must not add them again.
  Build(Plot(1), IntatergenceResearchTower, 3);
  Reload();
  EXPECT_EQ(FactionOf(Factions::Red).researchLevel, level + 3);
}

TEST_F(ConstructionTest, RingModifiersFollowLevelsAndOwners) {
  const auto defence = [](int plot) { return Plot(plot).AmountsOf(HexModifierEffects::DefendHP); };
  Plot(4).FactionChange(Factions::Red);
  Build(Plot(0), Fortress, 2);
  EXPECT_EQ(defence(0), std::vector{0.2});
  EXPECT_TRUE(CapitalProvince().HasModifier("Guarded"));
  EXPECT_FALSE(Plot(4).HasModifier("Guarded"));

  Order(Plot(0), Fortress, 3);
  Plot(4).FactionChange(Factions::Russet);
  EXPECT_EQ(defence(4), std::vector{0.11}) << "the third level is not finished yet";
  Plot(4).FactionChange(Factions::Red);
  Plot(0).FactionChange(Factions::Red);
  // Comparing whole vectors checks the number of entries too, so a Russet modifier left beside the
  // Red one would fail here.
  EXPECT_EQ(defence(4), std::vector{0.1});
  EXPECT_FALSE(CapitalProvince().HasModifier("Guarded"));
  Plot(0).TryRemoveBuilding();
  EXPECT_TRUE(defence(0).empty() && defence(4).empty());

  Build(Plot(1), Hospital, 3);
  Build(Plot(2), Courthouse, 2);
  EXPECT_EQ(Plot(1).SumOfEffect(HexModifierEffects::BlightGain), -6);
  EXPECT_EQ(Plot(2).SumOfEffect(HexModifierEffects::RebellionSizeFromDevPercent), -0.4);
}

TEST_F(ConstructionTest, AdministrationFollowsTheDevelopmentAroundIt) {
  const int base = GetData<WorldData>().tapReward;
  const auto bonus = [&] { return GetData<WorldData>().tapReward - base; };
  // Plot 0 touches the capital, whose own development would otherwise blur the sums below.
  CapitalProvince().SetDevelopment(0);
  Build(Plot(0), AdministrationCenter, 1);
  EXPECT_EQ(bonus(), 5);
  Build(Plot(4), Fortress, 1);
  EXPECT_EQ(bonus(), 7);
  // The order alone lifts the bonus from 7 to 11, as the province's development rises at once. The
  // level's divisor waits for the end of the job: 11 / 0.7 is 15.7, cut to 15.
  Order(Plot(0), AdministrationCenter, 2);
  EXPECT_EQ(bonus(), 11);
  Finish(Plot(0));
  EXPECT_EQ(bonus(), 15);  // 11 / 0.7
  Plot(0).FactionChange(Factions::Red);
  EXPECT_EQ(bonus(), 0);
}

TEST_F(ConstructionTest, AHalfUpgradedBuildingTakesBackOnlyWhatItGave) {
  const int limit = GetData<MilitaryData>().forceLimitAddBonus;
  Build(Plot(0), RegimentalCamp, 2);
  Build(Plot(1), Manufactory, 2);
  EXPECT_EQ(GetData<MilitaryData>().forceLimitAddBonus, limit + 100);
  EXPECT_EQ(GetData<WorldData>().AdministrationTapBonus, (std::vector{0, 1, 0, 0, 0}));
  // The third levels are still being built when both buildings go. Only the two finished levels
  // gave a bonus, so only those may come off. The building counts already rise with an order, so
  // there the third level has to come off too.
  Order(Plot(0), RegimentalCamp, 3);
  Order(Plot(1), Manufactory, 3);
  Reload();
  Plot(0).FactionChange(Factions::Red);
  Plot(1).TryRemoveBuilding();
  EXPECT_EQ(GetData<MilitaryData>().forceLimitAddBonus, limit);
  EXPECT_EQ(GetData<WorldData>().AdministrationTapBonus, (std::vector{0, 0, 0, 0, 0}));
  EXPECT_EQ(Counts().RegimentCamps + Counts().Manufactories, 0);
}

TEST_F(ConstructionTest, ManufactoriesTapTheCapitalAtTheirOwnPace) {
  // The list is written directly, with one entry at index 2 and one at index 3, so no building is
  // needed. The eight taps are what both make together in six seconds.
  GetData<WorldData>().AdministrationTapBonus = {0, 0, 1, 1, 0};
  PassSeconds(6);
  EXPECT_EQ(GetData<WorldData>().tapCount, 8);
}

TEST_F(ConstructionTest, TheAgencyAddsASpyForEachLevelAndLosesOnlyOne) {
  const int slots = GetData<IntatergenceData>().spyTatoMax;
  Build(Plot(0), CIA, 2);
  EXPECT_EQ(GetData<IntatergenceData>().spyTatoCount, slots + 2);
  Plot(0).TryRemoveBuilding();
  EXPECT_EQ(GetData<IntatergenceData>().spyTatoMax, slots + 1);
  EXPECT_FALSE(Data().ciaAlreadyBuilt);
}

TEST_F(ConstructionTest, AManufactoryPaysItsWindfallOnlyOnce) {
  DataReference::SetDay(130);
  const int before = Potatoes();
  Random::Script({0, 1});  // the cover, then the roll
  Order(Plot(0), Manufactory, 1);
  EXPECT_EQ(TopNotificationTitle(), "Potato Production Curve");
  EXPECT_EQ(Potatoes() - before, 210);
  AnswerPopups(game);
  // Finish would run a whole second of the game; here only the construction timers are ticked.
  Plot(0).TryGetBuilding()->TimeLeft()->SetTotalSeconds(0);
  GetSystem<Construction_Manager>().TickAllTimersDown();
  Random::Script({1});
  Order(Plot(0), Manufactory, 2);
  // A scripted roll that nothing drew must not be left for a later draw.
  Random::ClearScript();
  EXPECT_EQ(TopNotificationTitle(), "");
}

TEST_F(ConstructionTest, AFourthLevelTowerMayOpenThePortalOnceItsIncidentIsUnlocked) {
  Build(Plot(0), MilitaryResearchTower, 4);
  // Popups from the building work have to go first, since opensOn takes any open title for the
  // portal's.
  AnswerPopups(game);
  const auto opensOn = [&](int roll) {
    Random::Script({roll});
    Collector(Plot(0)).ApplyBuilding();
    Random::ClearScript();
    return !TopNotificationTitle().empty();
  };
  EXPECT_FALSE(opensOn(0));
  Profile().SetIncidentStatus(IncidentType::PotatoPortal, true);
  EXPECT_FALSE(opensOn(15));
  GetData<WorldData>().InterdimensionalPortalFired = true;
  EXPECT_FALSE(opensOn(14));
  GetData<WorldData>().InterdimensionalPortalFired = false;
  // A roll of 14 opens the portal and 15 does not. The case that opens it comes last, because its
  // popup would stay on top and make a later check true.
  EXPECT_TRUE(opensOn(14));
}

}  // namespace
}  // namespace Kolvane
