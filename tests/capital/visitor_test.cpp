/*
 * Checks the visitors who come to the capital with an exchange: how its terms read, what applying
 * them does, which offers are rejected on loading and when a visitor arrives or leaves. Gain and
 * Loss build single terms so that wording and effects can be tried without a visitor. The later
 * tests go through the visitor system, whose button is shown while somebody waits and hidden after
 * a refusal or a trade. A term works out its amount when it is built, so the potatoes have to be
 * set before it.
 */
#include <set>

#include "capital/capital_test.h"
#include "capital/ui/visitor_views.h"
#include "capital/visitor_system.h"
#include "construction/api/building_data.h"
#include "core/api/modifier_descriptions.h"
#include "factions/api/faction_data.h"
#include "notifications/api/notify.h"
#include "platform/data/data_value.h"
#include "platform/scene/time.h"
#include "platform/ui/inspection.h"
#include "research/api/research.h"

namespace Kolvane {
namespace {

using enum ResourceEnum;

IManageVisitors& Visitors() { return GetSystem<IManageVisitors>(); }
UIVisitorComponent& VisitorButton() { return *Scenes::FindComponent<UIVisitorComponent>(); }
bool VisitorIsThere() { return VisitorButton().object().activeSelf(); }

ExchangeTerm Gain(ResourceEnum resource, double amount, ModifierType reading = ModifierType::Addition) {
  return ExchangeTerm::GainOf({.GainExchange = resource, .GainExchangeType = reading, .GainAmount = amount});
}

ExchangeTerm Loss(ResourceEnum resource, double amount, ModifierType reading = ModifierType::Addition) {
  // The price names Green as the visitor's people, because a price in Salt is taken from that
  // faction's saltiness and not from the player.
  return ExchangeTerm::LossOf(
      {.RaceOfVisitor = Factions::Green, .LossExchange = resource, .LossExchangeType = reading, .LossAmount = amount});
}

using VisitorTest = CapitalTest;

TEST_F(VisitorTest, TermsReadAsThePlayerSeesThem) {
  // The two percentage readings differ in scale: 0.1 read as x100 is a tenth, 25 of 250, while 15
  // read as x1 is fifteen hundredths, 37.5, which is cut to 37.
  DataReference::SetPlayerPotatoCount(250);
  const std::pair<ExchangeTerm, const char*> cases[] = {
      {Gain(Potatoes, 5), "+5 Potatoes"},
      {Gain(Potatoes, 1), "+1 Potatoe"},
      {Gain(Random_Research_Points, 2), "+2 Random Research Points"},
      {Gain(Potatoes, 0.1, ModifierType::x100_Percentage), "+25 Potatoes"},
      {Loss(Potatoes, 15, ModifierType::x1_Percentage), "-37 Potatoes"},
      {Loss(Stability_Research_Points, 11), "-11 Stability Research Point"},
      {Loss(Happiness, 1), "-1 Happiness"}};
  for (const auto& [term, text] : cases) EXPECT_EQ(term.text(), text);
}

TEST_F(VisitorTest, AHappinessPriceIsDrawnAsALoss) {
  const auto& icons = GetProcessor<IStoreModifierDescription>().ModifierIconDict();
  EXPECT_EQ(Gain(Happiness, 10).Picture(), icons.at(ModifierImages::HappyUp));
  EXPECT_EQ(Loss(Happiness, 10).Picture(), icons.at(ModifierImages::HappyDown));
  // Salt has one picture for both directions; happiness has a separate one for each.
  EXPECT_EQ(Loss(Salt, 10).Picture(), Gain(Salt, 10).Picture());
}

TEST_F(VisitorTest, APercentageIsFixedOnArrivalAndAPriceIsNeverRefused) {
  DataReference::SetPlayerPotatoCount(50);
  const ExchangeTerm tenth = Gain(Potatoes, 0.1, ModifierType::x100_Percentage);
  // The term was built at 50 potatoes and stays at 5, so it brings 80 to 85; a tenth taken now
  // would be 8.
  DataReference::SetPlayerPotatoCount(80);
  tenth.Apply();
  EXPECT_EQ(DataReference::PlayerPotatoCount(), 85);
  Loss(Potatoes, 100).Apply();
  // A price of 100 against 85 potatoes leaves 1 and not 0, since a player without potatoes loses
  // the campaign.
  EXPECT_EQ(DataReference::PlayerPotatoCount(), 1);

  GetSystem<IResearchMaster>().SetPoints(ResearchTree::Stability, 0);
  Loss(Stability_Research_Points, 2).Apply();
  // Research points have no such floor: a price may take them below zero as a debt.
  EXPECT_EQ(GetSystem<IResearchMaster>().sPoints(), -2);
  FactionOf(Factions::Green).SetSaltiness(30);
  Loss(Salt, 10).Apply();
  EXPECT_EQ(FactionOf(Factions::Green).Saltiness(), 20);
}

TEST_F(VisitorTest, OffersThatCouldNotBeCarriedOutAreRefusedWhenLoaded) {
  const auto read = [](std::string_view loss) {
    const std::string toml = Format(
        "[[exchange]]\ntype = 'Rival'\nrace = 'RivalryModifiers'\ntitle = 'T'\ntext = 'T'\n"
        "gain.resource = 'Potatoes'\ngain.amount = 1\n[exchange.loss]\n{0}",
        loss);
    return ReadVisitorExchanges(ParseToml(toml, "test"));
  };
  // This offer loads, which shows that the rest of the template is valid and that the failures
  // below come from the loss alone.
  EXPECT_EQ(read("resource = 'Happiness'\namount = 1").size(), 1u);
  for (const char* loss :
       {"resource = 'Life'\namount = 1", "resource = 'Happiness'\namount = 0",
        "resource = 'Happiness'\namount = 1\nreading = 'x1_Percentage'",
        "resource = 'Potatoes'\namount = 1\nreading = 'Description'", "resource = 'Salt'\namount = 1"}) {
    EXPECT_THROW(read(loss), DataError) << loss;
  }
}

TEST_F(VisitorTest, TheFirstComesOnDayTwoAndTheNextOnlyAfterItHasLeft) {
  // A large stock keeps the daily sacrifices from ending the campaign before the second visitor is
  // due.
  DataReference::SetPlayerPotatoCount(50000);
  // The first arrival is pinned between 118 and 121 seconds of play.
  PassSeconds(118);
  EXPECT_FALSE(VisitorIsThere());
  PassSeconds(3);
  ASSERT_TRUE(VisitorIsThere());
  Visitors().DenyVisitorRequest();
  // The wait starts again once the visitor has been sent away: nobody is there after 55 seconds,
  // and somebody is after 121.
  PassSeconds(55);
  EXPECT_FALSE(VisitorIsThere());
  PassSeconds(66);
  EXPECT_TRUE(VisitorIsThere());
}

TEST_F(VisitorTest, NobodyComesFromARivalOrAnAllyThatThePlayerLacks) {
  std::set<VisitorType> seen;
  for (int i = 0; i < 100; ++i) {
    Visitors().SpawnRandomVisitor();
    seen.insert(VisitorButton().currentType);
  }
  // The comparison works both ways: no other type may turn up, and each of these four has to
  // appear within the hundred draws.
  EXPECT_EQ(seen, (std::set{VisitorType::Research, VisitorType::PublicRelations, VisitorType::Military,
                            VisitorType::Diplomatic}));
}

TEST_F(VisitorTest, AVisitorWaitsOutAMenuAndTradesOnlyOnceAndOnlyOnAcceptance) {
  // Read before either visit, so a refusal that traded anything would also show in the final
  // figures.
  const float cap = GetData<BuildingData>().devCap;
  const int happiness = DataReference::Happiness();
  const auto bringForeman = [] {
    // Scripts the random draw so that both visits bring the same offer.
    Random::Script({3});
    Visitors().SpawnPRVisitor();
  };
  bringForeman();
  Play("tap Visitor\nexpect Weekend Shifts\ntap Deny\nwait 2");
  EXPECT_FALSE(VisitorIsThere());

  bringForeman();
  Play("tap Overview\nback\ntap Visitor\nexpect +2 Development Cap\nexpect -12 Happiness");
  EXPECT_FALSE(Time::IsPaused());
  game.Tap("Accept");
  // A second acceptance right after the tap must do nothing: the cap rises by 2 and not by 4, and
  // happiness falls by 12 and not by 24.
  Visitors().AcceptVisitorRequest();
  game.Wait(2);
  EXPECT_EQ(GetData<BuildingData>().devCap, cap + 2);
  EXPECT_EQ(DataReference::Happiness(), happiness - 12);
  EXPECT_FALSE(VisitorIsThere() || game.Shows("Weekend Shifts"));
}

// A pop-up that opens as a visitor comes stops the clock, but not the walk into the box.
TEST_F(VisitorTest, AVisitorWhoComesUnderAPopUpStandsInTheBox) {
  StartTree("Doomsday");
  // Without a stopped clock the rest would prove nothing, so the test ends here if the pop-up did
  // not pause the game.
  ASSERT_TRUE(Time::IsPaused());
  Visitors().SpawnResearchVisitor();
  game.Wait(2);
  EXPECT_EQ(Ui::LayoutFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Kolvane
