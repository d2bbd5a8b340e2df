/*
 * Tests the travelling merchant Dave: when he comes, how his stock ages, what his shop lets the
 * player buy, and how each kind of goods is booked. Tests place him with a chosen stock, open the
 * shop through the conversation, and compare the purse and the game's records before and after.
 * Some call the shop system directly, to reach refusals that the buttons would prevent. The last
 * test needs no campaign and only checks how the catalogue is read.
 */
#include "special_events/wanderers/merchant.h"
#include "construction/api/construction.h"
#include "core/api/sacrifice_data.h"
#include "factions/api/policy_data.h"
#include "military/api/military_data.h"
#include "platform/data/data_value.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "playtest/war_driving.h"
#include "special_events/wanderers/merchant_shop.h"
#include "special_events_test.h"

namespace Kolvane {
namespace {

class MerchantTest : public SpecialEventsTest {
 protected:
  // Goes through his greeting, so he must already be on the map and willing to talk.
  void OpenShop() { Play("tap Dave\ntap Show me your wares.\nexpect Dave's Wares"); }

  // This is the merchant's live stock, so a test can rewrite an offer's age or state in place.
  static std::vector<DaveOfferSaved>& Stock() { return TheMerchant()->Data().savedDaveOffers; }
};

TEST_F(MerchantTest, ComesOnDayEightAndIsNotAgedByAReload) {
  // Called for its side effect alone: it makes a province beside the capital the player's.
  Home();
  SkipToDay(7);
  AnswerPopups(game);
  Reload();
  EXPECT_FALSE(game.Shows("Dave"));
  SkipToDay();
  EXPECT_EQ(Preferences::GetInt("dave_meetings"), 1);
  ASSERT_EQ(Count(Stock()), kOffersCarried);
  EXPECT_EQ(Stock().front().currentLifetime, 2);  // his arrival, and that day's walk

  AnswerPopups(game);
  const std::string place = TheMerchant()->CurrentLocation->provinceName();
  Reload();
  // Still 2, so loading neither repeats his arrival nor adds a day to the offers.
  EXPECT_EQ(Stock().front().currentLifetime, 2);
  EXPECT_EQ(TheMerchant()->CurrentLocation->provinceName(), place);
  TapCell(game, *TheMerchant()->CurrentLocation);
  Play("tap Talk\nexpect Dave, the Merchant");
}

TEST_F(MerchantTest, ReplacesExpiredOffersAndHailsWhenNeglected) {
  DaveWanderer& dave = PlaceMerchant(Home(), {"journeyman", "butter_barrel"});
  // This offer is at the end of its life and the other is fresh. When the day turns it is dropped,
  // the butter moves up to the front, and a new offer that is not a second butter barrel joins
  // behind it.
  Stock()[0] = {.offerID = "journeyman", .currentLifetime = 6, .purchased = true};
  // The coming day makes it twenty without a meeting, at which he hails the player himself.
  // Answering him sets the count back to 0.
  dave.Data().daysWithoutMeeting = 19;
  SkipToDay();
  EXPECT_FALSE(Home().wanderer);
  ASSERT_EQ(Stock().size(), 2u);
  EXPECT_EQ(Stock()[0].offerID, "butter_barrel");
  EXPECT_NE(Stock()[1].offerID, "butter_barrel");
  EXPECT_FALSE(Stock()[1].purchased);

  // The day's notifications come before his hail, so they are cleared until none is left.
  while (AnswerNotification(game)) {
  }
  Play("tap Oh?\ntap I'm not interested.");
  EXPECT_EQ(dave.Data().daysWithoutMeeting, 0);
}

// His hail has one answer, and the back key gives it, as it says "I'm not interested." to the greeting that follows.
TEST_F(MerchantTest, TheBackKeyAnswersHisHailAndThenHisGreeting) {
  DaveWanderer& dave = PlaceMerchant(Home(), {"journeyman"});
  dave.Data().daysWithoutMeeting = 19;
  SkipToDay();
  while (AnswerNotification(game)) {
  }
  Play("expect Oh?\nback\nwait 0.5\nexpect Show me your wares.\nback\nwait 0.5");
  EXPECT_FALSE(game.Shows("Show me your wares."));
  EXPECT_EQ(dave.Data().daysWithoutMeeting, 0);
}

TEST_F(MerchantTest, APurchaseIsKeptAndTheOtherCardsAreTestedAgain) {
  // The last name is not in the catalogue. A save may still hold such an offer, and the shop has
  // to open without it.
  PlaceMerchant(Home(), {"surveyors_string", "gift_basket", "no_longer_sold"});
  const float cap = GetData<BuildingData>().devCap;
  DataReference::SetPlayerPotatoCount(1100);
  OpenShop();
  EXPECT_TRUE(Time::IsPaused());
  EXPECT_TRUE(game.CanTap("Buy Gift Basket"));
  game.Tap("Buy Surveyor's String");
  EXPECT_EQ(PlayerPotatoCount(), 600);
  EXPECT_EQ(GetData<BuildingData>().devCap, cap + 1);
  // The basket could be bought with 1100 potatoes, but the string cost 500 and the 600 left are
  // too few. Every card is therefore judged again after a purchase, not just the one bought.
  EXPECT_FALSE(game.CanTap("Buy Gift Basket"));
  game.Back();
  EXPECT_FALSE(Time::IsPaused());

  Reload();
  OpenShop();
  EXPECT_TRUE(game.Shows("Purchased"));
  EXPECT_FALSE(game.CanTap("Buy Surveyor's String"));
}

TEST_F(MerchantTest, BuildingsAreCountedAndSoldOnlyWhereTheyFit) {
  PlaceMerchant(Home(), {"flat_pack_farm", "flat_pack_fortress", "loft_conversion"});
  OpenShop();
  EXPECT_FALSE(game.CanTap("Buy Loft Conversion"));
  game.Tap("Buy Flat-Pack Farm");
  EXPECT_TRUE(IsBeingBuiltOn(Home()));
  EXPECT_EQ(FactionOf(Factions::Russet).BuildingCount.Farms, 1);
  // A bought building needs no builder and no development, yet it counts from the moment it is
  // begun. Its site also takes up the province, which is why the fortress is refused next.
  EXPECT_EQ(GetData<BuildingData>().builders, 2);
  EXPECT_EQ(GetData<BuildingData>().development, 0);
  EXPECT_FALSE(game.CanTap("Buy Flat-Pack Fortress"));

  auto& shop = GetSystem<IDaveShop>();
  const DaveOffer upgrade = shop.GetDaveOffers({{.offerID = "loft_conversion"}}).at(0);
  const int potatoes = PlayerPotatoCount();
  // The conversion does not fit while the farm is still being built, so nothing may be taken from
  // the purse even when the shop is called directly.
  shop.RedeemDaveOffer(upgrade, Home());
  EXPECT_EQ(PlayerPotatoCount(), potatoes);

  game.Back();
  PassSeconds(GetData<BuildingData>().BuildTime(1) + 3);
  // Asking for as many as 100 keeps the farm's absence from being the luck of a small draw. It is
  // missing because Home() now has a building.
  const std::vector<DaveOfferSaved> eligible = shop.GenerateSavedRandomOffers(100, Home(), {});
  EXPECT_EQ(std::ranges::count(eligible, "flat_pack_farm", &DaveOfferSaved::offerID), 0);
  EXPECT_EQ(std::ranges::count(eligible, 1, &DaveOfferSaved::maximumLifetime), 1);
  shop.RedeemDaveOffer(upgrade, Home());
  // One farm of level 2 counts as two, since levels are added up.
  EXPECT_EQ(FactionOf(Factions::Russet).BuildingCount.Farms, 2);
}

TEST_F(MerchantTest, RelativeAmountsAreFractionsAndALifeIsOne) {
  using enum ResourceEnum;
  DataReference::SetPlayerPotatoCount(999);
  const int lives = GetData<WorldData>().playerHealth;
  GetSystem<IDaveShop>().RedeemDaveOffer(
      {.OfferItem = Life, .Amount = 5, .Price = Potatoes, .RelativePrice = true, .Cost = 0.1}, Home());
  // A tenth of 999 is 99.9, which is cut to 99, so 900 remain. The amount of 5 is ignored for a
  // life, which always comes singly.
  EXPECT_EQ(PlayerPotatoCount(), 900);
  EXPECT_EQ(GetData<WorldData>().playerHealth, lives + 1);
  // A relative change goes to the percentage bonus and keeps its fraction, unlike the flat bonus
  // tested below.
  ApplyResourceChange(Force_Limit, 0.1, Home(), /*relative=*/true);
  EXPECT_DOUBLE_EQ(GetData<MilitaryData>().forceLimitPercentBonus, 0.1);
}

TEST_F(MerchantTest, EachResourceGoesToItsOwnRecord) {
  using enum ResourceEnum;
  // An amount of 2.5 is cut to 2 nearly everywhere, even for looting, which is kept as a double. A
  // builder comes singly whatever the amount, and the sacrifice percentage keeps the whole 2.5.
  // Lambdas over integer fields spell out their return type, because only one that returns double
  // converts to this function pointer.
  const struct {
    ResourceEnum resource;
    double gain;  // for an amount of 2.5
    double (*stock)();
  } kRows[] = {
      {Military_Research_Points, 2, []() -> double { return GetSystem<IResearchMaster>().mPoints(); }},
      {Stability_Research_Points, 2, []() -> double { return GetSystem<IResearchMaster>().sPoints(); }},
      {Intatergence_Research_Points, 2, []() -> double { return GetSystem<IResearchMaster>().iPoints(); }},
      {Force_Limit, 2, []() -> double { return GetData<MilitaryData>().forceLimitAddBonus; }},
      {FreeBuilders, 1, []() -> double { return GetData<BuildingData>().builders; }},
      {Exploit_Development_Reward, 2, []() -> double { return GetData<BuildingData>().exploitDevelopmentRate; }},
      {Looting, 2, [] { return GetData<MilitaryData>().looting; }},
      {PolicySlot, 2, []() -> double { return GetData<PolicyDataClass>().availablePolicySlots; }},
      {Sacrifice_Static, 2, []() -> double { return GetData<SacrificeData>().extraSacrifice; }},
      {Sacrifice_Percentage, 2.5, [] { return GetData<SacrificeData>().sacrificePercentageIncrease; }},
      {Happiness, 2, []() -> double { return DataReference::Happiness(); }},
      {Happiness_Cap, 2, []() -> double { return GetData<HappinessData>().happinessRegenLimit; }}};
  for (const auto& row : kRows) {
    const double before = row.stock();
    ApplyResourceChange(row.resource, 2.5, Home(), /*relative=*/false);
    EXPECT_DOUBLE_EQ(row.stock(), before + row.gain) << EnumName(row.resource);
  }
}

TEST_F(MerchantTest, NoBuildingSiteStandsInTheWayOfARaid) {
  PlaceMerchant(Home(), {"flat_pack_farm", "butter_barrel"});
  // With a raid on its way to the province no building can be started there, while goods that need
  // no site are still sold.
  RaidFrom(EnemyNextDoor(Factions::Red, {5, 0, 0}, 1), Home());
  AnswerPopups(game);
  OpenShop();
  EXPECT_FALSE(game.CanTap("Buy Flat-Pack Farm"));
  EXPECT_TRUE(game.CanTap("Buy Barrel of Butter"));
}

TEST_F(MerchantTest, ABuildingBoughtAbroadGoesUpThere) {
  Hex_Info& wilds = EnemyNextDoor(Factions::NoFaction, {});
  PlaceMerchant(wilds, {"flat_pack_farm"});
  OpenShop();
  Play("expect which is not ours\ntap Buy Flat-Pack Farm\nback");
  Reload();
  PassSeconds(GetData<BuildingData>().BuildTime(1) + 3);
  // The order of these checks matters. The farm stands on unclaimed land and counts for nobody,
  // until the call to Home() below claims that same province for the player and the count goes
  // from 0 to 1. The reference taken before the reload is not used again.
  EXPECT_EQ(FactionOf(Factions::Russet).BuildingCount.Farms, 0);
  EXPECT_EQ(Home().building(), 1);
  EXPECT_EQ(FactionOf(Factions::Russet).BuildingCount.Farms, 1);
}

TEST_F(MerchantTest, TheSteadyPlayerBuysWhatItCanSpare) {
  PlaceMerchant(Home(), {"butter_barrel", "body_double"});
  Player(game, PlayerKind::steady).PlaySeconds(10);
  // He spends on the cheap barrel and leaves the body double alone, though both are in stock.
  EXPECT_TRUE(TheMerchant()->Data().EventPurchased("butter_barrel"));
  EXPECT_FALSE(TheMerchant()->Data().EventPurchased("body_double"));
}

TEST(MerchantCatalogue, RefusesOffersThatWouldMisbehave) {
  // The fixed part is a complete offer except for its terms, which are added to the same table.
  // The first read proves that part valid, so each refusal below must come from the terms.
  const auto read = [](const std::string& terms) {
    return ReadDaveOffers(ParseToml("[[offer]]\nid = 'a'\ntitle = 't'\nbody = 'b'\nbutton = 'c'\n" + terms, "offers"));
  };
  EXPECT_EQ(read("item = { resource = 'Life' }\nprice = { amount = 5 }").size(), 1u);
  // Refused are a price in spies, a relative price of 1, which would take the whole purse, and a
  // building number of 49.
  for (const char* terms : {"item = { resource = 'Life' }\nprice = { resource = 'FreeSpies', amount = 1 }",
                            "item = { resource = 'Life' }\nprice = { amount = 1, relative = true }",
                            "item = { resource = 'New_Building', amount = 49 }\nprice = { amount = 5 }"}) {
    EXPECT_THROW(read(terms), DataError) << terms;
  }
}

}  // namespace
}  // namespace Kolvane
