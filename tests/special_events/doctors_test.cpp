/*
 * Follows the wandering blight doctors as they walk the map, talk to the player, strike deals and
 * act on land held by computer factions. Most tests place one doctor on Home() and make him arrive
 * there again with scripted draws, which picks the encounter. The player's side is then played
 * through the conversation replies, and the outcome is read from the province, the purse and the
 * factions. Doctors are found again by their number after a reload, since the old objects are
 * gone.
 */
#include "construction/api/construction.h"
#include "platform/scene/time.h"
#include "special_events/api/blight_doctors.h"
#include "special_events_test.h"

namespace Kolvane {
namespace {

using enum Factions;

// The values are the doctors' own numbers, as FindDoctor takes them, so the order must not change.
enum Doctor { kIdealist = 1, kPragmatist, kSinister, kFool, kPlain };

class DoctorsTest : public SpecialEventsTest {
 protected:
  static IBlightDoctorSystem& Doctors() { return GetSystem<IBlightDoctorSystem>(); }

  // He stays where he is, which counts as leaving and entering.
  static void StepInPlace(BlightDoctorWanderer& doctor, std::initializer_list<int> draws) {
    // The arrival uses the draws in the order given. What is left is cleared at once, so that it
    // cannot steer later rolls of the game.
    Random::Script(draws);
    doctor.MoveToLocation(*doctor.CurrentLocation);
    Random::ClearScript();
  }

  // The purse is set to an exact sum, which lets a test stand right at a price. The replies must
  // be on offer already, so his usual conversation has to open on the click.
  void AcceptDeal(BlightDoctorWanderer& doctor, int potatoes) {
    DataReference::SetPlayerPotatoCount(potatoes);
    doctor.PlayerClicked();
    Play("tap Reply 2\ntap Reply 1");
  }
};

TEST_F(DoctorsTest, WalkThreeStepsADayAndAreRestoredWithoutMoving) {
  // Nine are asked for, but there are only five different doctors.
  Doctors().CreateRandomDoctors(9);
  ASSERT_EQ(Doctors().WandererList().size(), 5u);
  PassSeconds(12);
  const Hex_Coordinate place(*Doctors().FindDoctor(kFool)->CurrentLocation);
  Doctors().DeleteWanderer(Doctors().FindDoctor(kPlain));
  Reload();
  EXPECT_FALSE(Doctors().FindDoctor(kPlain));
  const Ref<BlightDoctorWanderer> fool = Doctors().FindDoctor(kFool);
  // After the load the province must point at the restored doctor, not merely have the right place
  // stored. One recorded visit and no second shows that restoring him did not count as an arrival.
  EXPECT_EQ(ProvinceAt(place).wanderer.Get(), fool.Get());
  EXPECT_TRUE(fool->Data().homeProvince && fool->Data().lastVisits.at(0) && !fool->Data().lastVisits.at(1));

  // He does not reach this home during the test, so no arrival restarts his count.
  fool->Data().homeProvince = MakeShared<Hex_Coordinate>(99, 99);
  PassSeconds(60);
  EXPECT_EQ(fool->Data().tilesMovedSinceLastDestinationReached, 4);
  // A walk this long is given up: the next step starts the count again at 1 instead of going on to
  // 41.
  fool->Data().tilesMovedSinceLastDestinationReached = 40;
  PassSeconds(25);
  EXPECT_EQ(fool->Data().tilesMovedSinceLastDestinationReached, 1);

  const Ref<Hex_Info> last = fool->CurrentLocation;
  // Deleting the same doctor twice in a row must do no harm. The reference and the province's own
  // link are both empty a second later.
  Doctors().DeleteWanderer(fool);
  Doctors().DeleteWanderer(fool);
  PassSeconds(1);
  EXPECT_FALSE(fool || last->wanderer);
}

TEST_F(DoctorsTest, StepTowardTheTargetButNeverOntoTheCapitalOrWhereTheyWere) {
  BlightDoctorWanderer& doctor = PlaceDoctor(kPlain, Home());
  const ProvinceList around = Extension_Methods::FindSurroundingLand(Home());
  // With a neighbour as the target, the closest step is that neighbour itself, unless it is the
  // capital. When all the surroundings are passed as places already visited, he has nowhere to go
  // and stays on Home().
  for (const Ref<Hex_Info>& step : around)
    EXPECT_EQ(&doctor.ClosestToTarget(*step, true) == step.Get(), !step->capital());
  EXPECT_EQ(&doctor.ClosestToTarget(CapitalProvince(), true, Extension_Methods::ReturnHexCoordinateForm(around)),
            &Home());

  // CurrentLocation changes at once while the figure walks after it, so the gap is wide at first
  // and nearly closed five seconds later.
  doctor.MoveToLocation(doctor.ClosestToTarget(CapitalProvince(), true));
  const auto lag = [&] {
    return Distance(doctor.object().position().xy(), doctor.CurrentLocation->object().position().xy());
  };
  EXPECT_GT(lag(), 1);
  game.Wait(5);
  EXPECT_LT(lag(), 0.06);
}

TEST_F(DoctorsTest, GreetOnceAndThenMakeSmallTalk) {
  Doctors().CreateWanderer(MakeShared<BlightWandererData>(Home().n(), Home().c(), kPlain));
  Play("expect The consultation is free\ntap Leave");
  StepInPlace(*Doctors().FindDoctor(kPlain), {});
  // A running clock shows that no conversation opened by itself on the second arrival.
  EXPECT_FALSE(Time::IsPaused());
  TapCell(game, Home());
  game.Tap("Talk");
  EXPECT_FALSE(game.Shows("quarantine"));
  Play("tap Why did you decide to become a blight doctor?\nexpect profit!");
}

TEST_F(DoctorsTest, ADealNeedsMoreThanItsPrice) {
  // Having exactly the price is not enough: with 1500 the idealist refuses, and with 1501 he
  // builds and leaves 1. The checks look Home() up afresh on each call, so they stay valid through
  // the new campaign begun for every row.
  const struct {
    Doctor doctor;
    int price;
    bool (*isDone)();
  } kDeals[] = {
      {kPlain, 1000, [] { return !Home().IsBlighted(); }},
      {kIdealist, 1500, [] { return IsBeingBuiltOn(Home()) && FactionOf(Russet).BuildingCount.Hospitals == 1; }},
      {kSinister, 3000, [] { return Home().loyalty() == Russet; }}};
  for (const auto& deal : kDeals) {
    SCOPED_TRACE(deal.price);
    NewCampaign();
    BlightDoctorWanderer& doctor = PlaceDoctor(deal.doctor, Home());
    Blight().AddBlightToTile(Home());
    Home().SetLoyalty(Purple);
    AcceptDeal(doctor, deal.price);
    EXPECT_FALSE(deal.isDone());
    game.Tap("Leave");
    AcceptDeal(doctor, deal.price + 1);
    EXPECT_TRUE(deal.isDone());
    EXPECT_EQ(PlayerPotatoCount(), 1);
  }
}

TEST_F(DoctorsTest, ThePragmatistAngersThePeopleAndOffersHisStoryOnce) {
  BlightDoctorWanderer& doctor = PlaceDoctor(kPragmatist, Home());
  StepInPlace(doctor, {3});
  Play("tap Ask someone else.\nexpect A pity.\ntap Leave");
  // The same draw that offered the story before must now bring nothing, as it has been declined.
  StepInPlace(doctor, {3});
  EXPECT_FALSE(Time::IsPaused());

  Blight().AddBlightToTile(Home());
  Home().SetLoyalty(Purple);
  const int salt = FactionOf(Purple).saltiness;
  // One potato is enough here, because his price is paid in the saltiness of the people loyal to
  // Purple, which rises by 10.
  AcceptDeal(doctor, 1);
  EXPECT_FALSE(Home().IsBlighted());
  EXPECT_EQ(FactionOf(Purple).saltiness, salt + 10);
}

TEST_F(DoctorsTest, EachLeavesHisMarkOnAComputerFactionsLand) {
  Hex_Info& province = Home();
  province.FactionChange(Red);
  province.SetLoyalty(Green);
  StepInPlace(PlaceDoctor(kFool, province), {1});
  EXPECT_TRUE(province.IsBlighted());

  // He cures what the fool has just brought, so the order of the doctors matters. Red needs more
  // than 3000 potatoes for it: at 3000 the blight stays, at 3001 it goes.
  BlightDoctorWanderer& plain = PlaceDoctor(kPlain, province);
  for (const int potatoes : {3000, 3001}) {
    FactionOf(Red).Potatoes = potatoes;
    StepInPlace(plain, {1});
    EXPECT_EQ(province.IsBlighted(), potatoes == 3000);
  }
  StepInPlace(PlaceDoctor(kSinister, province), {2});
  EXPECT_TRUE(province.IsBlighted() && province.loyalty() == Red);

  FactionOf(Red).Potatoes = 5001;
  StepInPlace(PlaceDoctor(kPragmatist, province), {1});
  PassSeconds(2);
  EXPECT_EQ(province.building(), BuildingType(BuildingFamily::CompostCenter, 1));
}

TEST_F(DoctorsTest, TheIdealistFindsAHeadForTheCureOnlyOnce) {
  Hex_Info& province = Home();
  province.FactionChange(Purple);
  BlightDoctorWanderer& doctor = PlaceDoctor(kIdealist, province);
  FactionOf(Purple).Potatoes = 1000;
  // Day 40 is too early. On day 41 the search starts and costs 5000, taking Purple from 1000 into
  // debt at -4000. The unchanged sum on day 42 shows that it is not paid for again.
  for (const int day : {40, 41, 42}) {
    DataReference::SetDay(day);
    StepInPlace(doctor, {0, 3});
    EXPECT_EQ(SpecialEventRuns(SpecialEventTypes::BlightCure), day > 40);
    EXPECT_EQ(FactionOf(Purple).Potatoes, day > 40 ? -4000 : 1000);
  }
}

TEST_F(DoctorsTest, EachStoryStartsFromItsDoctor) {
  FactionOf(Russet).Rival = Red;
  for (const Doctor id : {kIdealist, kPragmatist, kSinister, kFool}) {
    SCOPED_TRACE(id);
    BlightDoctorWanderer& doctor = PlaceDoctor(id, Home());
    if (id == kFool) {
      // The fool tells his story as part of the greeting, so he has to be made a stranger again.
      doctor.Data().playerGreeted = false;
      StepInPlace(doctor, {0, 3});
    } else {
      StepInPlace(doctor, {3});
      game.Tap("Reply 1");
    }
    EXPECT_NE(TopNotificationTitle(), "");
    AnswerPopups(game);
    if (IsSpecialEventMenuOpen()) game.Tap("Close");
  }
}

TEST_F(DoctorsTest, ThePlainDoctorSometimesOffersACheapCure) {
  BlightDoctorWanderer& doctor = PlaceDoctor(kPlain, Home());
  Blight().AddBlightToTile(Home());
  DataReference::SetPlayerPotatoCount(500);
  // The first offer fails with exactly 500 in the purse, and the second succeeds with 501 and
  // leaves 1.
  StepInPlace(doctor, {1});
  Play("tap Sure, get rid of it.\nexpect a measly 500\ntap Leave");
  DataReference::SetPlayerPotatoCount(501);
  StepInPlace(doctor, {1});
  game.Tap("Sure, get rid of it.");
  EXPECT_FALSE(Home().IsBlighted() || Time::IsPaused());
  EXPECT_EQ(PlayerPotatoCount(), 1);
}

TEST_F(DoctorsTest, TheIdealistUpgradesHospitalsAndSellsCompostCenters) {
  GiveBuilding(Home(), BuildingType(BuildingFamily::Hospital, 2));
  PassSeconds(2);
  BlightDoctorWanderer& doctor = PlaceDoctor(kIdealist, Home());
  AcceptDeal(doctor, 20000);
  Play("expect Perfect.\ntap Leave");
  EXPECT_TRUE(IsBeingBuiltOn(Home()));
  // The count adds up levels, not buildings: a hospital of level 2 being raised to 3 counts as
  // three, even before the work is done.
  EXPECT_EQ(FactionOf(Russet).BuildingCount.Hospitals, 3);

  Hex_Info& abroad = Home(1);
  abroad.FactionChange(Red);
  doctor.MoveToLocation(abroad);
  FactionOf(Red).Potatoes = 5001;
  StepInPlace(doctor, {1, 0});
  // The compost center costs Red 1000 of its 5001.
  EXPECT_EQ(FactionOf(Red).Potatoes, 4001);
  PassSeconds(2);
  EXPECT_EQ(abroad.building(), BuildingType(BuildingFamily::CompostCenter, 1));
}

}  // namespace
}  // namespace Kolvane
