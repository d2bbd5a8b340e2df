/*
 * Plays the landmark stories by their titles and checks what they do to provinces, armies and the
 * player's figures. Tests that need a landmark on known ground call Conquer, which moves it to
 * clear land and hands it to the player. They then either wait for popups in game time, through
 * ComesWithin and Answer, or set a story off at once with Choose or Outcome. Outcome returns the
 * figures that changed, while effects on land are read from the map itself. A province needed
 * after Reload is looked up again by coordinate or by name.
 */
#include "ai/api/intatergence_data.h"
#include "core/api/extension_methods.h"
#include "events/landmarks/landmark_event.h"
#include "events/story_test.h"
#include "map/api/hex_gen.h"
#include "map/api/hex_modifier_effects.h"
#include "playtest/popups.h"
#include "support/achievements.h"

namespace Kolvane {
namespace {

using enum Factions;
using Extension_Methods::FindSurroundingLand;

// A landmark's place in assets/data/map/landmarks.toml.
struct Landmark {
  const char* name;
  Biomes biome;
  // Counts from 0 again in each biome, so only biome and index together pick a landmark: Forest 1
  // is the mountain, Grasslands 1 the tower.
  int index;
};
constexpr Landmark kCathedral = {"Notater Dame", Biomes::Forest, 0};
constexpr Landmark kMountain = {"Gorsa Mountain", Biomes::Forest, 1};
constexpr Landmark kStones = {"Starchhenge", Biomes::Grasslands, 0};
constexpr Landmark kTower = {"Leaning Tower of Peela", Biomes::Grasslands, 1};
constexpr Landmark kWall = {"Great Wall of Chuno", Biomes::Grasslands, 2};
constexpr Landmark kItza = {"Chipen Itza", Biomes::Jungle, 0};
constexpr Landmark kGala = {"P-Yam-ids of Gala", Biomes::Desert, 0};
constexpr Landmark kCliffs = {"Puebtato Cliffs", Biomes::Desert, 1};
constexpr Landmark kIsland = {"Yeaster Island", Biomes::Coastal, 1};

// Land that starts without these marks lets a test put a later arid or mountainous flag down to
// the story it played.
bool IsPlain(const Ref<Hex_Info>& land) {
  return land->IsUnclaimed() && !land->monument() && !land->arid() && !land->mountainous();
}

// The count must be exactly 6, so a province with fewer neighbours fails as surely as one with a
// claimed or marked neighbour.
bool IsAmidPlainLand(const Hex_Info& land) {
  return IsPlain(&ProvinceAt(land)) && std::ranges::count_if(FindSurroundingLand(land), IsPlain) == 6;
}

class Landmarks : public StoryTest {
 protected:
  // Moves the landmark among six unclaimed provinces, and has the player take it.
  Hex_Info& Conquer(const Landmark& landmark) {
    // The old site is given up first, so that a later lookup by name means the new one.
    EndLandmark(landmark.name);
    // The result is dereferenced at once, so the map must hold at least one province that passes.
    Hex_Info& site = *FirstProvinceWhere(AllLand(), IsAmidPlainLand);
    site.SetMonument(true);
    site.SetProvinceName(Hex_Gen::Instance().PlaceMonument(site, landmark.biome, landmark.index).name());
    // The change of owner comes last, when the monument and the name are in place; the Gala test
    // counts its first wait from here.
    site.FactionChange(Russet);
    return site;
  }

  // Allows two seconds more than the stated wait. A failed ASSERT leaves only this helper: the
  // button is not tapped, but the calling test goes on.
  void Answer(int seconds, const std::string& title, const std::string& button) {
    ASSERT_TRUE(ComesWithin(seconds + 2, title)) << title;
    game.Tap(button);
  }
};

TEST_F(Landmarks, GalaRunsFromConquestToRuinAcrossAReload) {
  // Copied as a coordinate, because the province is looked up afresh after the reloads below.
  const Hex_Coordinate cell = *Extension_Methods::ReturnHexCoordinateForm(Conquer(kGala));
  // Nothing may come in the first 14 seconds; the next line then allows up to 3 more, which pins
  // the popup from both sides.
  EXPECT_FALSE(ComesWithin(14, "P-Yam-ids"));
  Answer(1, "P-Yam-ids", "Option 1");
  Answer(30, "Gala Treasure!", "Option 1");
  // Reloads while the next popup is still pending, so the rest of the chain has to survive saving.
  Reload();
  Answer(20, "Spytato Turns to Stone", "Dismiss");
  Answer(30, "Gala's Cursed Land", "Option 2");
  Answer(60, "Gala Collapses", "Dismiss");
  Answer(45, "Remains of Gala", "Dismiss");
  Reload();
  EXPECT_FALSE(IsRunning(kGala.name));
  // Two of the popups above, Spytato Turns to Stone and Gala Collapses, each take 1 from this
  // maximum.
  EXPECT_EQ(GetData<IntatergenceData>().spyTatoMax, 0);
  const Hex_Info& ruin = ProvinceAt(cell);
  EXPECT_EQ(ruin.provinceName(), "Remains of P-Yam-ids of Gala");
  EXPECT_FALSE(ruin.monument() || ruin.HasModifier("Arid"));
  // The flag and the modifier are separate records, so both are checked on the ring, while the
  // ruin in the middle must not have the modifier.
  for (const Ref<Hex_Info>& land : FindSurroundingLand(ruin)) EXPECT_TRUE(land->arid() && land->HasModifier("Arid"));
}

TEST_F(Landmarks, EventsThatNeedAVanishedLandmarkDoNothing) {
  for (const Landmark& landmark : {kCathedral, kWall, kStones, kItza, kGala, kIsland}) EndLandmark(landmark.name);
  // Figures do not show changes to land, so arid provinces are counted before and after.
  const int arid = CountWith("Arid");
  for (const char* title :
       {"White Clergy", "A Great Wall", "Great Wall Repairs", "Great Wall Garrison", "Great Wall City",
        "Gala's Cursed Land", "Starchhenge Dies", "Chipen Blessing", "Yeaster Natives"}) {
    EXPECT_EQ(Outcome(title, 0), Figures()) << title;
  }
  EXPECT_EQ(CountWith("Arid"), arid);
}

TEST_F(Landmarks, TheCliffsBecomeAFreeCityThatSurvivesAReload) {
  Hex_Info& cliffs = Conquer(kCliffs);
  // Option 2 leaves the cliffs with the player, so option 1 can be tried on the same site.
  EXPECT_EQ(Outcome("Puebtato Request", 2), Figures());
  EXPECT_TRUE(cliffs.IsPlayers());
  // Set before the city is founded, so that the 3 found in its army's Gen below can be traced to
  // the capital.
  CapitalProvince().setMilitaryGen(3);
  EXPECT_EQ(Outcome("Puebtato Request", 1), Figures());
  Reload();
  const Hex_Info& city = *LandmarkProvince(kCliffs.name);
  EXPECT_TRUE(city.IsUnclaimed() && city.city() && city.HasEffect(HexModifierEffects::NoColonize));
  EXPECT_EQ(city.army()->Counts(), (TroopCounts{150, 250, 0}));
  EXPECT_EQ(city.army()->Gen, 3);
}

TEST_F(Landmarks, BackingTheCliffsDrawsInThoseWhoCanPay) {
  Hex_Info& cliffs = Conquer(kCliffs);
  SetRelations(NoFaction, Fingerling);
  // Gives the Reds two rivals with equal potatoes, although at most one of them ends up as a
  // backer.
  for (Factions faction : {White, Green}) FactionOf(faction).Rival = Red;
  // The reply, the Fingerlings' potatoes, those of the Reds' two rivals, and how many back the natives.
  const std::tuple<int, int, int, int> cases[] = {
      {0, 3499, 2500, 1}, {0, 3500, 2499, 2}, {1, 1999, 2500, 1}, {1, 2000, 2500, 3}};
  // The Fingerlings join from 3500 potatoes on reply 0 but from 2000 on reply 1. A rival of the
  // Reds needs 2500, and joins only when the Fingerlings do: in the first row the rivals have
  // enough, yet the count stays at 1.
  for (const auto& [reply, fingerlings, rivals, backers] : cases) {
    FactionOf(Fingerling).Potatoes = fingerlings;
    FactionOf(White).Potatoes = FactionOf(Green).Potatoes = rivals;
    // Not const, because operator[] is used below; a figure that did not change reads as 0.
    Figures changes = Outcome("Puebtato Request", 0, reply);
    // With 3 backers this is 600, 550 and 240 troops; the 150 and 250 are the natives' own, as in
    // the free city above.
    EXPECT_EQ(cliffs.army()->Counts(), (TroopCounts{150 + 150 * backers, 250 + 100 * backers, 80 * backers}));
    EXPECT_EQ(changes["potatoes"] + changes["Fingerling potatoes"] + changes["White potatoes"], -1000 * backers);
    EXPECT_EQ(changes["Red salt"], backers > 1 ? 10 : 0);
    EXPECT_EQ(changes["alignment"], reply == 1 ? 20 : 0);
    EXPECT_EQ(Unlocked("Prime Pueblo"), backers == 3);
  }
  Play("tap Leave\nexpect Are you kidding me?\ntap Leave\ntap Reply 1\nexpect We don't have hands!");
}

TEST_F(Landmarks, ThePotateonIsSearchedUntilItIsEmpty) {
  int searches = 0;
  const auto points = [] {
    const IResearchMaster& research = GetSystem<IResearchMaster>();
    return research.mPoints() + research.sPoints() + research.iPoints();
  };
  const int before = points();
  for (int expedition = 0; expedition < 3; ++expedition) {
    ArmTree("Potateon Recursive");
    // The number of searches is not fixed, so the loop runs until the story ends by itself. The
    // ASSERT inside leaves the test if no popup comes, which keeps the loop from running forever.
    while (IsRunning("Potateon Recursive")) {
      ASSERT_TRUE(ComesWithin(47, "Potateon Secrets"));
      EXPECT_EQ(Changes([&] { game.Tap("Option 1"); })["potatoes"], -150);
      ++searches;
    }
    game.Expect("no more secrets");
  }
  // More than 3 searches in three expeditions means that at least one expedition was searched more
  // than once.
  EXPECT_GT(searches, 3);
  EXPECT_GE(points() - before, searches);
}

TEST_F(Landmarks, TheClergyBuyTheCathedralAndEndItsDiscount) {
  Hex_Info& cathedral = Conquer(kCathedral);
  // Small, distinct counts stay visible in the final 301, 202 and 103, which shows that the
  // buyers' 300, 200 and 100 join the garrison.
  cathedral.ChangeArmy(TroopCounts{1, 2, 3}, false);
  EXPECT_EQ(Outcome("NoTater Dame", 1), (Figures{{"sacrifice", -0.08}}));
  EXPECT_EQ(Outcome("White Clergy", 1), Figures());
  // Gives back exactly the 0.08 that the first story took off, so the discount ends with the sale.
  EXPECT_EQ(Outcome("White Clergy", 0), (Figures{{"sacrifice", 0.08}, {"potatoes", 4000}, {"White potatoes", -4000}}));
  EXPECT_EQ(cathedral.occupation(), White);
  EXPECT_EQ(cathedral.army()->Counts(), (TroopCounts{301, 202, 103}));
}

TEST_F(Landmarks, TheWallWinsEveryNeighbourButGuardsOnlyOurs) {
  Hex_Info& wall = Conquer(kWall);
  const ProvinceList around = FindSurroundingLand(wall);
  // One neighbour is the player's, one is Yellow's and four stay unclaimed; loyalty must reach all
  // six, the modifiers only the first.
  around[0]->FactionChange(Russet);
  around[1]->FactionChange(Yellow);
  Choose("A Great Wall", 0);
  EXPECT_EQ(Count(ProvincesWhere(around, LoyalTo(Russet))), 6);

  DataReference::SetPlayerPotatoCount(300);
  EXPECT_EQ(Outcome("Great Wall Repairs", 0), (Figures{{"potatoes", -500}, {"development cap", -5}}));
  // The city leaves one potato of the 1500, hence -1499, whereas the repairs above took their full
  // 500 from a purse of 300.
  DataReference::SetPlayerPotatoCount(1500);
  CapitalProvince().army()->SetRanged(40);
  EXPECT_EQ(Outcome("Great Wall Garrison", 0), (Figures{{"capital ranged", -40}}));
  EXPECT_EQ(Outcome("Great Wall City", 0), (Figures{{"potatoes", -1499}, {"harvest", 20}}));
  EXPECT_TRUE(wall.city());
  for (const char* modifier : {"Great Wall", "Great Wall Garrison"}) {
    EXPECT_TRUE(around[0]->HasModifier(modifier));
    EXPECT_EQ(CountWith(modifier), 1);
  }
  PassSeconds(2);
  Reload();
}

TEST_F(Landmarks, TheMountainCountsEachProvinceAroundIt) {
  const ProvinceList around = FindSurroundingLand(Conquer(kMountain));
  // Two Red provinces and one Purple, at 5 salt each, give the 10 and 5 below; option 1 turns the
  // signs round.
  const Factions holders[] = {Red, Red, Purple, Russet};
  for (int index = 0; index < 4; ++index) around[index]->FactionChange(holders[index]);
  EXPECT_EQ(Outcome("Mountain of Love", 0), (Figures{{"happiness", 5}, {"Red salt", -10}, {"Purple salt", -5}}));
  EXPECT_EQ(Outcome("Mountain of Love", 1), (Figures{{"development cap", 6}, {"Red salt", 10}, {"Purple salt", 5}}));
}

TEST_F(Landmarks, StarchhengeBlessesAndThenDrainsItsLand) {
  Hex_Info& stones = Conquer(kStones);
  FactionOf(Red).RevoltProgress = 30;
  FactionOf(Green).RevoltProgress = 80;
  for (const char* title : {"Starchhenge Fertility", "Starchhenge Unity", "Starchhenge Power", "Starchhenge Dies"}) {
    Choose(title, 0);
  }
  // Progress drops by 50 but not below zero: 80 becomes 30, and 30 becomes 0.
  EXPECT_EQ(FactionOf(Red).RevoltProgress, 0);
  EXPECT_EQ(FactionOf(Green).RevoltProgress, 30);
  EXPECT_TRUE(stones.HasModifier("Mountainous") && stones.HasModifier("Soulless Land"));
  // The site carries the Mountainous modifier without the flag, while its neighbours must have the
  // flag.
  EXPECT_FALSE(stones.mountainous() || stones.monument());
  EXPECT_EQ(CountWith("Starchhenge Fertility"), 6);
  // Seven is the site together with its six neighbours.
  EXPECT_EQ(CountWith("Soulless Land"), 7);
  for (const Ref<Hex_Info>& land : FindSurroundingLand(stones)) EXPECT_TRUE(land->mountainous());
}

TEST_F(Landmarks, TheOtherLandmarksAreFoundByTheirNames) {
  const Hex_Info& tower = Conquer(kTower);
  // The option that keeps the tower goes first, as the other one removes the monument for good.
  Choose("Remove the Tower!", 1);
  EXPECT_TRUE(tower.monument());
  Choose("Remove the Tower!", 0);
  EXPECT_FALSE(tower.monument());

  const Hex_Info& island = Conquer(kIsland);
  Choose("Yeaster Natives", 0);
  EXPECT_TRUE(island.IsPlayers() && island.loyalty() == Fingerling);

  Conquer(kItza);
  Choose("Chipen Blessing", 0);
  EXPECT_EQ(CountWith("Itza Blessing"), 6);
}

}  // namespace
}  // namespace Kolvane
