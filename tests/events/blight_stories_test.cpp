/*
 * Plays the blight stories and checks which provinces fall ill, recover or gain modifiers. A test
 * arranges realms, relations and illness through the fixture, makes a choice in a named event and
 * then counts the provinces affected. Where chance or timing decides, the draws, the day and the
 * second are set beforehand.
 */
#include "construction/api/construction.h"
#include "core/api/periodic_rng.h"
#include "events/story_test.h"
#include "platform/base/random.h"
#include "playtest/popups.h"
#include "playtest/special_event_driving.h"
#include "special_events/api/blight.h"
#include "special_events/api/blight_doctors.h"
#include "special_events/api/special_event.h"

namespace Kolvane {
namespace {

using enum Factions;

class BlightStories : public StoryTest {
 protected:
  static IBlightSystem& blight() { return GetSystem<IBlightSystem>(); }
  static IBlightDoctorSystem& doctors() { return GetSystem<IBlightDoctorSystem>(); }
  static int Sick(Factions faction) { return Count(ProvincesWhere(LandOf(faction), &Hex_Info::IsBlighted)); }
  // Dereferences the first match, so the faction must own a city.
  static Hex_Info& CityOf(Factions faction) { return *FirstProvinceWhere(LandOf(faction), &Hex_Info::city); }

  // Picks among healthy provinces only, so a call adds that many new cases and never spends one on
  // a province already ill.
  static void Infect(Factions faction, int provinces) {
    const ProvinceList healthy = ProvincesWhere(LandOf(faction), std::not_fn(&Hex_Info::IsBlighted));
    for (const Ref<Hex_Info>& province : FirstProvinces(healthy, provinces)) blight().AddBlightToTile(*province);
  }
};

TEST_F(BlightStories, TheBlightFollowsAnAllianceToItsFirstHealthyCity) {
  blight().CreateBlightCenter(CityOf(Red));
  FactionOf(Red).Alignment = Factions::Blighted;  // a people without cities
  // The ally has no city to infect, so the first centre remains the only one.
  Choose("Blight Spreads to Cities", 0);
  EXPECT_EQ(CountWith(BLIGHT_CENTER_MODIFIER_NAME), 1);

  FactionOf(Red).Alignment = Yellow;
  Choose("Blight Spreads to Cities", 0);
  EXPECT_EQ(CountWith(BLIGHT_CENTER_MODIFIER_NAME), 2);
  EXPECT_EQ(Sick(Yellow), 1);
}

// The counterpart of the test above: with no ally at all the blight does not stay put, but finds
// another city.
TEST_F(BlightStories, WithoutAnAllianceItTakesAnyHealthyCity) {
  blight().CreateBlightCenter(CityOf(Red));
  FactionOf(Red).Alignment = NoFaction;
  Choose("Blight Spreads to Cities", 0);
  EXPECT_EQ(CountWith(BLIGHT_CENTER_MODIFIER_NAME), 2);
}

TEST_F(BlightStories, WarfareMakesEachCityUnderAttackACentreOnce) {
  blight().CreateBlightCenter(CityOf(Red));
  CityOf(Red).SetBeingAttacked(true);
  CityOf(Green).SetBeingAttacked(true);
  Choose("Blight Warfare", 1);
  EXPECT_EQ(CountWith("Blight Siege"), 0);
  Choose("Blight Warfare", 0);
  EXPECT_EQ(CountWith("Blight Siege"), 2);
  // Both cities get the siege, but Red's was a centre already, so only Green's is new. The effect
  // total of 1 below shows that Red's was not made a centre twice.
  EXPECT_EQ(CountWith(BLIGHT_CENTER_MODIFIER_NAME), 2);
  EXPECT_EQ(CityOf(Red).SumOfEffect(HexModifierEffects::BlightNoRemoved), 1);
}

TEST_F(BlightStories, CuresSpareTheCentreAndBearAnEmptyList) {
  SetRelations(Red, Green);
  const ProvinceList land = ResizeRealm(Russet, 12);
  blight().CreateBlightCenter(*land.back());
  // The centre is the only sick province at first, so these cures find nothing they may heal and
  // must cope with that.
  for (const char* cure : {"Crop Immunity", "Blighted Regions Attacked", "Alignment Blight Lessens"}) Choose(cure, 0);
  EXPECT_EQ(Sick(Russet), 1);

  Infect(Russet, 6);
  Choose("Crop Immunity", 0);
  // Six cases and the centre make 7. This cure heals one, the next heals three, and the last finds
  // only two besides the centre, which leaves 1.
  EXPECT_EQ(Sick(Russet), 6);
  EXPECT_EQ(CountWith("Resistant Strain"), 1);
  Choose("Blighted Regions Attacked", 0);
  EXPECT_EQ(Sick(Russet), 3);
  Choose("Blighted Regions Attacked", 0);
  EXPECT_EQ(Sick(Russet), 1);

  ResizeRealm(Green, 10);
  Infect(Green, 6);
  // Equal draws hit the same province twice, so only one of the six recovers. The different draws
  // below heal two, from 5 to 3.
  Random::Script({1, 1});
  Choose("Alignment Blight Lessens", 0);
  EXPECT_EQ(Sick(Green), 5);
  Random::Script({0, 1});
  Choose("Alignment Blight Lessens", 0);
  EXPECT_EQ(Sick(Green), 3);
}

TEST_F(BlightStories, NorlandStrikesOnlyTheRivalsPeopleAndThenThePlayers) {
  SetRelations(Red, Green);
  // Counted before the realm grows, for the last check. The provinces added next are loyal to
  // White and Red, so this number stays right.
  const int natives = Count(ProvincesWhere(LandOf(Russet), LoyalTo(Russet)));
  const int size = Count(LandOf(Russet));
  ResizeRealm(Russet, size + 2, White);
  const ProvinceList land = ResizeRealm(Russet, size + 5, Red);
  // One of the three Red provinces is ill beforehand. The strike may add only the other two,
  // giving 3, and must leave this one's modifiers as they were.
  blight().AddBlightToTile(*land.back());
  const auto modifiers = land.back()->modifierList().size();

  Choose("Norland Spreads Blight", 1);
  EXPECT_EQ(Sick(Russet), 1);
  Choose("Norland Spreads Blight", 0);
  EXPECT_EQ(Sick(Russet), 3);
  EXPECT_EQ(land.back()->modifierList().size(), modifiers);
  Choose("Blight Targeted Communities", 0);
  EXPECT_EQ(CountWith("Norland's Work"), 3);
  Choose("Russets Targeted by Blight", 0);
  EXPECT_EQ(Sick(Russet), 3 + natives);
}

TEST_F(BlightStories, BrigusWorksWhetherOrNotHeIsThereToSaySo) {
  const int compost = BuildingType(BuildingFamily::CompostCenter, 4);
  const int seconds = GetData<BuildingData>().BuildTime(compost);
  Choose("Compost Centers", 0);
  EXPECT_EQ(GetData<BuildingData>().BuildTime(compost), seconds - 20);
  // No doctor has been placed, so nobody speaks, but the shorter building time holds.
  EXPECT_FALSE(AnswerDialogue(game));

  const ProvinceList land = ResizeRealm(Russet, 12);
  GiveBuilding(*land[10], compost);
  // A hospital beside the compost centre shows that the improvement goes to the right kind of
  // building only.
  GiveBuilding(*land[11], BuildingType(BuildingFamily::Hospital, 4));
  PassSeconds(3);
  PlaceDoctor(2, CapitalProvince());
  Choose("Brigus Compost Centers", 0);
  EXPECT_TRUE(land[10]->HasModifier("Brigus Improvements"));
  EXPECT_EQ(CountWith("Brigus Improvements"), 1);
  game.Expect("More good news.");
}

TEST_F(BlightStories, ViridusGoesOnlyDownTheWell) {
  PlaceDoctor(4, CapitalProvince());
  Choose("Idiot Blight Doctor", 0);
  // The same wait follows both choices, so the doctor's staying here is not just a departure that
  // is still to come.
  PassDays(2);
  EXPECT_TRUE(doctors().FindDoctor(4));
  Choose("Idiot Blight Doctor", 1);
  PassDays(2);
  EXPECT_FALSE(doctors().FindDoctor(4));
}

TEST_F(BlightStories, PiroleBeginsEvenUnpaid) {
  StartTree("Pirole Event");
  game.Tap("Option 3");
  EXPECT_TRUE(SpecialEventRuns(SpecialEventTypes::BlightCure));
}

TEST_F(BlightStories, TheSeedIsPlantedAndKeptAcrossASave) {
  StartTree("Blighted Flower Event");
  // Asserted, because the tap below needs this event's panel to be open.
  ASSERT_TRUE(ComesWithin(32, "Blighted Seed"));
  game.Tap("Option 2");
  // The plant and the running story must both come back from the save, or the flower's next event
  // would have nothing to grow.
  Reload();
  EXPECT_EQ(GetData<WorldData>().currentPlant, ClayPotPlants::BlightedFlower);
  EXPECT_TRUE(IsRunning("Blighted Flower Event"));
  Choose("Blighted Flower", 0);
  EXPECT_EQ(GetData<WorldData>().plantGrowthLevel, 1);
}

TEST_F(BlightStories, TheRivalBegsFromItsTwelfthProvinceBesidesTheCentre) {
  SetRelations(Red, Green);
  GetData<WorldData>().blightFired = true;
  blight().CreateBlightCenter(*ResizeRealm(Red, 30).back());
  Infect(Red, 11);
  DataReference::SetDay(0);
  DataReference::SetSec(27);  // a second of the 40-second pulse
  // Day, second and luck are fixed, so the number of sick provinces alone decides. With 11 besides
  // the centre the event is not due; with 12 it is.
  PeriodicRNGContainer::R10kSecond = 0;
  EXPECT_FALSE(IsDue("Blight Decimates Rivals"));
  Infect(Red, 1);
  EXPECT_TRUE(IsDue("Blight Decimates Rivals"));
  // The sick provinces are still there, but without a rival the event no longer applies.
  SetRelations(NoFaction, Green);
  EXPECT_FALSE(IsDue("Blight Decimates Rivals"));
}

}  // namespace
}  // namespace Kolvane
