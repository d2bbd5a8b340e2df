// The Fingerlings' uprising, the Greens' civil war and the Yellows' wedding.
#include "capital/api/sacrifice.h"
#include "core/api/extension_methods.h"
#include "core/api/periodic_rng.h"
#include "events/story_test.h"
#include "factions/api/relations.h"
#include "platform/base/random.h"
#include "playtest/popups.h"

namespace Kolvane {
namespace {

using enum Factions;

// ---- The Fingerlings

using FingerRebellion = StoryTest;

// The day must be exactly 70 and the realm smaller than 30; each failing case breaks just one of
// the two.
TEST_F(FingerRebellion, StirsOnDaySeventyAmongFewerThanThirtyProvinces) {
  const std::tuple<int, int, bool> cases[] = {{70, 29, true}, {70, 30, false}, {69, 29, false}, {71, 29, false}};
  for (const auto& [day, provinces, due] : cases) {
    ResizeRealm(Fingerling, provinces);
    DataReference::SetDay(day);
    EXPECT_EQ(IsDue("Agitated Fingers"), due) << day << " " << provinces;
  }
}

TEST_F(FingerRebellion, TakesFiveQuietProvincesFromAllButItsAlliesAndThreeMoreFromItsRivals) {
  const int first = Count(LandOf(Red));
  // Adds 13 provinces of Fingerling people to Red's land. The next four lines make the first four
  // busy in different ways, so that the uprising has to pass them over.
  const ProvinceList red = ResizeRealm(Red, first + 13, Fingerling);
  red[first]->SetCity(true);
  red[first + 1]->SetConstruction(true);
  red[first + 2]->SetBeingAttacked(true);
  red[first + 3]->SetBeingSpied(true);
  // The player holds Fingerling provinces too, and keeps them because the Fingerlings are made the
  // player's ally below.
  const int own = Count(ResizeRealm(Russet, Count(LandOf(Russet)) + 2, Fingerling));
  SetRelations(Red, Fingerling);

  Choose("Finger Rebellion", 0);
  // Indexes 0 to 3 are busy, so the five taken are 4 to 8, and 9 to 12 stay with Red.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(red[first + i]->occupation(), i >= 4 && i < 9 ? Fingerling : Red) << i;
  EXPECT_EQ(red[first + 4]->army()->Counts(), (TroopCounts{200, 250, 100}));
  EXPECT_EQ(std::pair(Desire(Fingerling, Red), Desire(Red, Fingerling)), std::pair(100, 150));
  EXPECT_EQ(Desire(Fingerling, Russet), 0);

  FactionOf(Red).Rival = Fingerling;
  Choose("Further Finger Rebellions", 0);
  // Of the 13 added, five went in the first uprising and three go now that Red is a rival, which
  // leaves 5.
  EXPECT_EQ(Count(LandOf(Red)), first + 5);
  EXPECT_EQ(FactionOf(Red).attackRivalBonusProbability, 50);
  EXPECT_EQ(Count(LandOf(Russet)), own);
}

TEST_F(FingerRebellion, AsksTheRichForTenSacrifices) {
  const double price = 10 * GetSystem<ISacrifice>().PotatoSacrifice();
  // A price of zero would make the payment below impossible to tell from a refusal.
  ASSERT_GT(price, 0);
  // The refusal is tried first, since accepting takes away the right to attack. Option 0 opens the
  // request, and the last argument is the reply to it.
  EXPECT_EQ(Outcome("Fingers Ask for Help", 0, 1), Figures());
  EXPECT_TRUE(FactionOf(Fingerling).PlayerAllowedToAttack());
  EXPECT_EQ(Outcome("Fingers Ask for Help", 0, 0),
            (Figures{{"potatoes", -price}, {"Fingerling potatoes", price}, {"Fingerling salt", -50}}));
  EXPECT_FALSE(FactionOf(Fingerling).PlayerAllowedToAttack());
}

TEST_F(FingerRebellion, AsksThePoorForArtilleryIfTheyHaveMoreThanItWants) {
  SetRelations(Red, Fingerling);
  // Eleven sacrifices' worth would cover the ten asked for, but still counts as poor.
  DataReference::SetPlayerPotatoCount(11 * GetSystem<ISacrifice>().PotatoSacrifice());
  CapitalProvince().army()->SetArtillery(300);
  Choose("Fingers Ask for Help", 0);
  // Exactly 300 is not enough to be asked: the player must own more than the gift would take.
  EXPECT_FALSE(AnswerDialogue(game));

  CapitalProvince().army()->SetArtillery(301);
  const int cannons = LandOf(Fingerling).back()->army()->Artillery();
  // Refusing leaves the 301 pieces in place, so the acceptance below can start from the same
  // capital.
  EXPECT_EQ(Outcome("Fingers Ask for Help", 0, 1), (Figures{{"alignment", -10}}));
  EXPECT_EQ(Outcome("Fingers Ask for Help", 0, 0), (Figures{{"capital artillery", -300}, {"alignment", 25}}));
  // Only 50 of the 300 pieces given turn up in this army.
  EXPECT_EQ(LandOf(Fingerling).back()->army()->Artillery(), cannons + 50);
}

TEST_F(FingerRebellion, ANewSideStartsFromNothingAndAnOldOneIsKept) {
  SetRelations(Red, Green);
  // Belongs to the rivalry with Red. It must not carry over to the Fingerlings, whose value begins
  // at 40.
  AddRivalry(70);
  // Each round of both choices adds 40, and the third stops at 100 instead of 120. From the second
  // round on the rival is already Fingerling, so the value is kept and raised.
  for (int expected : {40, 80, 100}) {
    Choose("Finger Rivals Respond", 0);
    Choose("Finger Rebellion Rivaled", 0);
    EXPECT_EQ(std::pair(PlayerRival(), GetData<WorldData>().rivalValue), std::pair(Fingerling, expected));
  }
  // Sets both relations anew, so the Fingerlings are no longer the rival when they become the
  // ally.
  SetRelations(Red, Green);
  AddAlignment(70);
  for (int expected : {40, 80}) {
    Choose("Russets, Freedom Fighters", 0);
    Choose("Finger Rebellion Aligned", 0);
    EXPECT_EQ(std::pair(PlayerAlignment(), GetData<WorldData>().alignmentValue), std::pair(Fingerling, expected));
  }
}

// ---- The Greens

class GreenCivilWar : public StoryTest {
 protected:
  // Searched afresh at each call, so the list follows changes of ownership.
  static ProvinceList Cities() { return ProvincesWhere(LandOf(Green), &Hex_Info::city); }

  // The root's panel is not open, but the ending's first one opens above the dialogue.
  Figures SendEnvoy(int reply) {
    // The whole exchange runs inside Changes, so the figures cover the choice as well as the
    // reply.
    return Changes([&] {
      Choose("Green Political Instability", 1);
      game.Tap("Dismiss");
      AnswerDialogue(game, [reply](const std::string&, int) { return reply; });
    });
  }
};

TEST_F(GreenCivilWar, NeedsItsDaysItsLuckAndTwoCitiesAtPeace) {
  ResizeRealm(Green, Count(LandOf(Green)) + 1).back()->SetCity(true);
  // The event is due from day 20 to day 49, with luck below 20 and at least two cities at peace.
  // The failing cases miss one condition each.
  const std::tuple<int, int, int, bool> cases[] = {{20, 19, 2, true}, {49, 0, 2, true},   {19, 0, 2, false},
                                                   {50, 0, 2, false}, {30, 20, 2, false}, {30, 0, 1, false}};
  for (const auto& [day, luck, atPeace, due] : cases) {
    // Leaves the first atPeace cities alone and puts the rest under attack. It sets both states,
    // so nothing remains from the case before.
    for (int i = 0; const Ref<Hex_Info>& city : Cities()) city->SetBeingAttacked(i++ >= atPeace);
    DataReference::SetDay(day);
    PeriodicRNGContainer::R10kFrame = luck;
    EXPECT_EQ(IsDue("Green Political Instability"), due) << day << " " << luck << " " << atPeace;
  }
}

TEST_F(GreenCivilWar, AnOutsiderOnlyWatches) {
  const std::tuple<Factions, int, Figures> cases[] = {
      {Green, 0, {}}, {Green, 1, {{"rivalry", 10}}}, {Red, 0, {{"Green salt", -10}}}, {Red, 1, {}}};
  for (const auto& [rival, reply, changes] : cases) {
    // Starts each case from a new game, because the case before has left a civil war under way.
    SetUp();
    // The ally is White throughout, so the player is never on the Greens' side; only the rival
    // differs.
    SetRelations(rival, White);
    EXPECT_EQ(SendEnvoy(reply), changes);
    EXPECT_EQ(TopNotificationTitle(), "Unaligned Russets");
    EXPECT_TRUE(ComesWithin(32, "Green Civil War!"));
  }
}

TEST_F(GreenCivilWar, AnAllyCanBuyTheWarlordsCityWithItsCountrysideButNoSecondCity) {
  SetRelations(Red, Green);
  EXPECT_EQ(SendEnvoy(0), (Figures{{"potatoes", -1000}, {"Green potatoes", 1000}, {"alignment", 10}}));
  EXPECT_EQ(TopNotificationTitle(), "Contending Russets");
  ASSERT_TRUE(ComesWithin(32, "Greens Reach Out"));
  game.Tap("Option 1");
  ASSERT_TRUE(ComesWithin(32, "Greens Desire to Join"));

  // Kept before the purchase, as the city drops out of Cities() once it changes hands.
  const Ref<Hex_Info> city = Cities().front();
  const ProvinceList around = Extension_Methods::FindSurroundingLand(*city);
  // The neighbours are arranged while the panel is open, before the option hands over the land:
  // one foreign, one a second Green city and one plain Green province. Only the last should come
  // along with the city.
  around.at(0)->FactionChange(White);
  for (int i : {1, 2}) {
    around.at(i)->FactionChange(Green);
    around.at(i)->SetCity(i == 1);
  }
  game.Tap("Option 1");
  EXPECT_EQ((std::array{city->occupation(), around[0]->occupation(), around[1]->occupation(), around[2]->occupation()}),
            (std::array{Russet, White, Green, Russet}));
  EXPECT_EQ(Desire(Green, Russet), 30);
  EXPECT_TRUE(ComesWithin(1, "Green Land Gained!"));
}

TEST_F(GreenCivilWar, WithEveryCityUnderAttackThePlayerIsTooLateButTheBidderStillPays) {
  for (const Ref<Hex_Info>& city : Cities()) city->SetBeingAttacked(true);
  const int land = Count(LandOf(Green));
  // No figure moves, so the player does not pay for a city that cannot be handed over.
  EXPECT_EQ(Outcome("Greens Desire to Join", 0), Figures());
  EXPECT_EQ(TopNotificationTitle(), "Green Opportunity Closed!");

  // The draw is the last entry: the Greens' ally, and never the lack of one.
  for (const auto& [ally, bidder] : {std::pair(White, White), std::pair(NoFaction, Fingerling)}) {
    FactionOf(Green).Alignment = ally;
    // The same draw is used for both cases: it lands on White when White is the ally, and on
    // Fingerling when there is none.
    Random::Script({5});
    EXPECT_EQ(Changes([] { Choose("Green Civil War!", 0); }), (Figures{{EnumName(bidder) + " potatoes", -2000}}));
    EXPECT_EQ(Desire(Green, bidder), 75);
  }
  // The bidders have paid 2000 potatoes each, yet no province has left the Greens.
  EXPECT_EQ(Count(LandOf(Green)), land);
}

// ---- The Yellows

using TuberianWedding = StoryTest;

TEST_F(TuberianWedding, OnlyTheLargeInheritanceHoldsCitiesAndNeitherHoldsBusyLand) {
  // Of 4 provinces one is a city and one is spied on. The small inheritance gets the other two,
  // and the large one gets the city as well, which makes 3. With 20 provinces the limits show
  // instead: 4 and 7.
  const std::tuple<const char*, int, int> cases[] = {{"Tuberian Inheritance", 4, 2},
                                                     {"Tuberian Inheritance", 20, 4},
                                                     {"Large Tuberian Inheritance", 4, 3},
                                                     {"Large Tuberian Inheritance", 20, 7}};
  for (const auto& [title, provinces, inherited] : cases) {
    // Empties the realm first, so a case does not build on land left over from the one before.
    ResizeRealm(Yellow, 0);
    const ProvinceList land = ResizeRealm(Yellow, provinces);
    for (const Ref<Hex_Info>& province : land) {
      // Both marks are written for every province, true or false, which also clears those of an
      // earlier case.
      province->SetCity(province == land[0]);
      province->SetBeingSpied(province == land[1]);
    }
    Choose(title, 0);
    const ProvinceList gained = ProvincesWhere(land, &Hex_Info::IsPlayers);
    EXPECT_EQ(Count(gained), inherited) << title << " of " << provinces;
    // Inherited land must also be known on the map, not merely owned.
    EXPECT_EQ(Count(ProvincesWhere(gained, &Hex_Info::knownOnMap)), inherited);
    EXPECT_FALSE(land[1]->IsPlayers());
  }
}

}  // namespace
}  // namespace Kolvane
