// The openings, the portal, the forgotten eye, MacDawnhald, the Termitater, and the conditions of society's stories.
#include <set>

#include "ai/api/intatergence_data.h"
#include "capital/api/sacrifice.h"
#include "construction/api/building_types.h"
#include "construction/api/construction.h"
#include "core/api/extension_methods.h"
#include "core/api/periodic_rng.h"
#include "core/api/sacrifice_data.h"
#include "events/story_test.h"
#include "map/api/monument_component.h"
#include "military/api/military_data.h"
#include "playtest/popups.h"

namespace Kolvane {
namespace {

using enum Factions;

class WorldStories : public StoryTest {
 protected:
  // Waits until the tower stands before returning, and hands back the same province so that the
  // call can be used as a value.
  Hex_Info& RaiseTower(Hex_Info& province, int level) {
    GiveBuilding(province, BuildingType(BuildingFamily::StabilityResearchTower, level));
    PassSeconds(3);
    return province;
  }

  // The title of the first of these to be shown in time; empty when none is.
  std::string FirstToCome(int seconds, const std::vector<std::string>& titles) {
    // The deadline is on the game's clock, and the check below ends the wait when it passes. The
    // limit given to WaitUntil is 5 seconds longer, so that running out of time returns an empty
    // title instead of ending in that limit.
    const int end = Now() + seconds;
    const auto isOver = [&] {
      while (!Contains(titles, TopNotificationTitle()) && (AnswerNotification(game) || AnswerDialogue(game))) continue;
      // By now the loop above has closed every notification and dialogue it could that is not on
      // the list, so a title still showing is one that was asked for.
      return !TopNotificationTitle().empty() || Now() >= end;
    };
    game.WaitUntil("one of the events", isOver, seconds + 5);
    return TopNotificationTitle();
  }

  // Whether the event is due in a second when the pulse is up and chance is on its side.
  static bool IsDueWithLuck(const std::string& title) {
    // The pulse is given the current time and all its checks are switched on, so a story cannot be
    // held back by its turn. Only its own condition and the draw are left to decide.
    EventPulse& pulse = DecisionClassBasisMethods::pulse();
    pulse.timeID = DecisionClassBasisMethods::CalculateTimeID();
    pulse.PulseCheckArray.fill(true);
    constexpr int kNarrowestWindow = 17000;
    // Tries 126322 evenly spaced draws, from 1 up to 2147457001. A range of lucky draws at least
    // 17000 wide cannot fall between two tries, so false means that the condition fails and not
    // that luck did. Stopping one step short of the maximum keeps the addition from overflowing.
    for (int draw = 1; draw < std::numeric_limits<int>::max() - kNarrowestWindow; draw += kNarrowestWindow) {
      PeriodicRNGContainer::RIntFrame = draw;
      if (IsDue(title)) return true;
    }
    return false;
  }
};

TEST_F(WorldStories, OneNeighbourSettlesInThe105thSecond) {
  const std::vector<std::string> openings = {"Barbarian Farmers", "Barbarian Spies", "Barbarian Workshop",
                                             "Spuddites Nearby", "Spuddite Fertile Land"};
  ASSERT_NE(FirstToCome(110, openings), "");
  // Day 1 and second 15 are the 105th second, since a day lasts 90 seconds: 90 + 15.
  EXPECT_EQ(Day(), 1);
  EXPECT_EQ(DataReference::Sec(), 15);
  game.Tap("Dismiss");
  // Once one opening has been shown, the others must stay away.
  EXPECT_EQ(FirstToCome(5, openings), "");
  EXPECT_GT(CountWith("Sovereign"), 0);
}

TEST_F(WorldStories, NeighboursSettleOnlyOnFreeBorderLandAndCostUsNothing) {
  const std::tuple<const char*, int, TroopCounts, const char*> cases[] = {
      {"Barbarian Farmers", 1, {0, 0, 0}, "Sovereign"},
      {"Barbarian Spies", 33, {50, 50, 0}, "Sovereign"},
      {"Barbarian Workshop", 21, {100, 50, 0}, "Bad Blueprints"},
      {"Spuddite Fertile Land", 0, {50, 50, 0}, "Fertile Ground"}};
  // Taken before any neighbour settles, to show at the end that their buildings used and returned
  // none of our builders.
  const int builders = GetData<BuildingData>().builders;
  ResizeRealm(Russet, 10);
  // This story marks the free border land as "Sovereign", which gives the list of sites for the
  // four cases below. Each case uses up one site, so the five found are enough.
  Choose("Spuddites Nearby", 0);
  const ProvinceList border =
      ProvincesWhere(AllLand(), [](const Hex_Info& land) { return land.HasModifier("Sovereign"); });
  ASSERT_EQ(Count(border), 5);
  for (int index = 0; const auto& [title, building, troops, modifier] : cases) {
    Hex_Info& site = *border[index++];
    // The site is made free again, without its modifier or its army, because the first story has
    // already settled it.
    site.RemoveModifier("Sovereign", true);
    site.ChangeArmy(TroopCounts{}, false);
    // Every other unclaimed province is marked as under attack, so the story has just this one
    // site to choose.
    for (const Ref<Hex_Info>& land : LandOf(NoFaction)) land->SetBeingAttacked(&*land != &site);
    Choose(title, 0);
    PassSeconds(3);
    EXPECT_TRUE(site.IsUnclaimed() && site.HasModifier("Sovereign") && site.HasModifier(modifier)) << title;
    EXPECT_EQ(site.building(), building) << title;
    EXPECT_EQ(site.army()->Counts(), troops) << title;
  }
  EXPECT_EQ(GetData<BuildingData>().builders, builders);
}

TEST_F(WorldStories, ThePortalSwallowsTheTallestTowerAndItsNeighbours) {
  // Six neighbours means the province is not at the edge of the map. The portal and its ring then
  // make the 7 provinces of "Unstable Matter" counted below.
  const ProvinceList inland = ProvincesWhere(ResizeRealm(Russet, 60), [](const Hex_Info& land) {
    return !land.capital() && Count(Extension_Methods::FindSurroundingLand(land)) == 6;
  });
  // A lower tower stands elsewhere, so the portal has to choose by level and not take the first
  // tower it meets.
  RaiseTower(*inland.at(0), 2);
  Hex_Info& tallest = RaiseTower(*inland.back(), 4);
  const ProvinceList around = Extension_Methods::FindSurroundingLand(tallest);
  for (int index : {0, 1}) GiveBuilding(*around[index], BuildingType(BuildingFamily::Farm, 1));
  PassSeconds(3);
  GiveBuilding(*around[1], BuildingType(BuildingFamily::Farm, 2), 5);  // an upgrade must not bring the farm back

  StartTree("Interdimensional Portal Event");
  EXPECT_TRUE(GetData<WorldData>().InterdimensionalPortalFired);
  EXPECT_EQ(tallest.provinceName(), "Interdimensional Portal");
  // The name changes at once, but the monument appears only some seconds later, together with the
  // researchers. The next test saves inside that gap.
  EXPECT_FALSE(Monument_Component::On(tallest));
  ASSERT_TRUE(ComesWithin(8, "Interdimensional Researchers"));
  EXPECT_TRUE(Monument_Component::On(tallest));
  // One sum covers the tower and both farms, the one being upgraded included.
  EXPECT_EQ(tallest.building() + around[0]->building() + around[1]->building(), 0);
  EXPECT_EQ(CountWith("Unstable Matter"), 7);

  game.Tap("Option 1");
  // The weapon waits for advancedWeaponry: 70 seconds pass without it, and once the flag is set it
  // arrives within 62.
  EXPECT_FALSE(ComesWithin(70, "A New Weapon"));
  GetData<MilitaryData>().advancedWeaponry = true;
  EXPECT_TRUE(ComesWithin(62, "A New Weapon"));
  EXPECT_TRUE(GetData<MilitaryData>().antimatterMissiles);
  EXPECT_FALSE(IsRunning("Interdimensional Portal Event End"));
}

TEST_F(WorldStories, ACampaignSavedWhileThePortalOpensKeepsItsStory) {
  RaiseTower(*ResizeRealm(Russet, 20).back(), 2);
  StartTree("Interdimensional Portal Event");
  game.Tap("Dismiss");
  // The save falls after the portal is named and before its monument stands, so loading has to
  // complete the change. The province is looked up only afterwards.
  Reload();
  const Hex_Info& portal = *ProvinceNamed("Interdimensional Portal");
  EXPECT_EQ(portal.Biome(), Biomes::Wasteland);
  EXPECT_TRUE(Monument_Component::On(portal));
  EXPECT_TRUE(ComesWithin(17, "Interdimensional Researchers"));
}

TEST_F(WorldStories, ThePortalIsAFalseAlarmWithOnlyACapital) {
  // Without its other provinces the realm has no land that the portal could take.
  for (const Ref<Hex_Info>& land : LandOf(Russet)) {
    if (!land->capital()) land->FactionChange(NoFaction);
  }
  Choose("Interdimensional Studies", 0);
  EXPECT_EQ(TopNotificationTitle(), "False Alarm");
  // A false alarm still counts as the portal having fired.
  EXPECT_TRUE(GetData<WorldData>().InterdimensionalPortalFired);
  EXPECT_FALSE(IsRunning("Interdimensional Portal Event End"));
}

TEST_F(WorldStories, TheEyeFlowersAndStaysOnlyIfKept) {
  const WorldData& world = GetData<WorldData>();
  // The option that keeps the flower goes last. The two before it leave the pot empty, so each
  // round starts with no plant.
  for (int option : {0, 2, 1}) {
    for (const char* title : {"The Forgotten Eye", "The Eye Grows", "A New Flower?"}) Choose(title, 0);
    EXPECT_EQ(world.plantGrowthLevel, 2);
    Choose("Analyzing the Forgotten Eye", option);
    EXPECT_EQ(world.currentPlant, option == 1 ? ClayPotPlants::LamiiadFlower : ClayPotPlants::NoPlant);
  }
}

TEST_F(WorldStories, MacDawnhaldKeepsCallingUnlessRefusedAtOnce) {
  const std::vector<std::string> visits = {"MacDawnhald's Fortitude", "MacDawnhald's Strength", "MacDawnhald's Vision"};
  Choose("MacDawnhald's Grace", 2);
  // Visits come about 21 seconds apart, so 25 seconds of silence show that the refusal ended them.
  EXPECT_EQ(FirstToCome(25, visits), "");

  Choose("MacDawnhald's Grace", 1);
  std::set<std::string> seen;
  for (int visit = 0; visit < 20; ++visit) {
    // Half of the visits happen after a load, so the rhythm has to survive a save.
    if (visit == 10) Reload();
    const int since = Now();
    seen.insert(FirstToCome(25, visits));
    EXPECT_NEAR(Now() - since, 21, 1);
    game.Tap("Option 2");
  }
  // Equality demands all three visits and nothing else. A visit that failed to come would have
  // added an empty title and broken it.
  EXPECT_EQ(seen, std::set(visits.begin(), visits.end()));
}

TEST_F(WorldStories, SpudnetFiresEveryMissile) {
  GetData<MilitaryData>().WeaponryCount = {2, 1, 0};
  // Land may be irradiated already, so only the increase is held against the 2 + 1 missiles fired.
  const int irradiated = CountWith("Irradiated");
  Choose("SPUDNET Awakens", 0);
  PassSeconds(3);
  EXPECT_EQ(GetData<MilitaryData>().WeaponryCount, (std::vector{0, 0, 0}));
  EXPECT_GE(CountWith("Irradiated") - irradiated, 3);
}

TEST_F(WorldStories, EitherEndUndoesTheTermitater) {
  // Starting from 1 and not from the fixture's 0 tells an end that restores the old value from one
  // that merely clears it.
  GetData<WorldData>().assassinationProbModifier = 1;
  CapitalProvince().ChangeArmy(TroopCounts{7, 3, 1}, false);
  for (const char* end : {"Task Force Succeeds", "Complete Obliteration"}) {
    Choose("The Termitater", 0);
    EXPECT_EQ(GetData<WorldData>().assassinationProbModifier, 2);
    Choose(end, 0);
    EXPECT_EQ(GetData<WorldData>().assassinationProbModifier, 1);
  }
  EXPECT_EQ(GetData<IntatergenceData>().spyTatoMax, 0);
  // The army is halved once, rounding down: 7, 3 and 1 become 3, 1 and 0. A second halving would
  // leave 1, 0 and 0, so only one of the two ends may cost troops.
  EXPECT_EQ(CapitalProvince().army()->Counts(), (TroopCounts{3, 1, 0}));
}

TEST_F(WorldStories, TheYellowsBegOnlyOfTheVeryRichAndKnowTheirRival) {
  const std::string request = "Yellows Request Financial Support";
  // We need at least 400000 while the Yellows hold fewer than 40000; each refused row misses one
  // of these limits by the least amount.
  for (const auto& [ours, theirs, due] :
       {std::tuple{400000, 39999, true}, {400000, 40000, false}, {399999, 0, false}}) {
    DataReference::SetPlayerPotatoCount(ours);
    FactionOf(Yellow).Potatoes = theirs;
    EXPECT_EQ(IsDue(request), due) << ours << " against " << theirs;
  }
  const int desire = FactionOf(Yellow).attackRussetBonusProbability;
  EXPECT_EQ(Outcome(request, 0), (Figures{{"potatoes", -200000}, {"Yellow salt", -60}}));
  EXPECT_EQ(FactionOf(Yellow).attackRussetBonusProbability, desire - 100);
  game.Expect("wonderful surprise");
  SetRelations(Yellow, NoFaction);
  // The first gift took 200000, so the potatoes are topped up to make the story possible again.
  DataReference::SetPlayerPotatoCount(400000);
  Outcome(request, 0);
  game.Expect("we had an intern");
}

TEST_F(WorldStories, EachRootWaitsForItsOwnCondition) {
  using DataReference::SetDay;
  using DataReference::SetPlayerPotatoCount;
  // References and not copies, because the steps below change the campaign through them.
  WorldData& world = GetData<WorldData>();
  int& builders = GetData<BuildingData>().builders;
  // In order: each step follows the one before it.
  const std::tuple<const char*, std::function<void()>, bool> steps[] = {
      {"Natives Wary", [&] { SetDay(5), builders = 0; }, false},
      {"Natives Wary", [] { SetDay(6); }, true},
      {"Natives Wary", [] { SetDay(20); }, false},
      {"Natives Wary", [&] { SetDay(19), builders = 1; }, false},
      {"Mythical Digsite", [] { SetDay(29); }, false},
      {"Mythical Digsite", [] { SetDay(30); }, true},
      {"Mythical Digsite", [&] { world.currentPlant = ClayPotPlants::BlightedFlower; }, false},
      {"Sacrilege!", [] { AddExtraSacrifice(999 - GetSystem<ISacrifice>().PotatoSacrifice()); }, false},
      {"Sacrilege!", [] { AddExtraSacrifice(1); }, true},
      {"Trade is Booming!", [&] { world.blightFired = false; }, false},
      {"Trade is Booming!", [&] { world.blightFired = true; }, true},
      {"Raw Veggies", [] { SetDay(49), SetRelations(NoFaction, Red); }, false},
      {"Raw Veggies", [] { SetDay(50); }, true},
      {"Raw Veggies", [] { SetRelations(NoFaction, Yellow); }, false},
      {"Potato Beetles", [] { SetDay(66); }, true},
      {"Potato Beetles", [] { SetRelations(Red, Yellow); }, false},
      {"Imperialism", [] {}, false},
      {"Imperialism", [] { GetData<MilitaryData>().ImperialismActive = true; }, true},
      {"Major Economic Threat", [] { SetPlayerPotatoCount(599999); }, false},
      {"Aggressive Economic Threat", [] { SetPlayerPotatoCount(600000); }, true},
      {"Unlimited Resources", [] { SetPlayerPotatoCount(849999); }, false},
      {"Unlimited Resources", [] { SetPlayerPotatoCount(850000); }, true}};
  for (int step = 0; const auto& [title, change, due] : steps) {
    // The changes pile up, so a step relies on those above it. "Potato Beetles" sets only the day
    // and takes its Yellow alliance from the step before, and the "Sacrilege!" steps bring the
    // sacrifice to 999 and then to 1000. Moving or removing a row can change the result of later
    // ones.
    change();
    EXPECT_EQ(IsDueWithLuck(title), due) << title << ", step " << step;
    ++step;
  }
}

}  // namespace
}  // namespace Kolvane
