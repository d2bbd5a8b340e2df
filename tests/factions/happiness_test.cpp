/*
 * Checks how the player's happiness drives the rest of the game: rebellions, saltiness, fighting
 * strength, sacrifice, attacks and the price of a purge. Most tests set a value, let a frame or
 * some time pass where the effect needs it, and read the other systems' data. The last two go
 * through the happiness page itself.
 */
#include "factions/api/happiness.h"

#include "ai/api/intatergence_data.h"
#include "construction/api/building_data.h"
#include "factions/api/faction_menus.h"
#include "factions/ui/happiness_menu.h"
#include "factions_test.h"
#include "platform/base/format.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace Kolvane {
namespace {

using DataReference::Happiness;
using DataReference::SetHappiness;
using HappinessTest = FactionsTest;

constexpr const char* kUnrest = "Russet's Constant Unrest";

IHappinessEffects& Effects() { return GetSystem<IHappinessEffects>(); }

TEST_F(HappinessTest, BandsAndScalingFollowTheValue) {
  struct Case {
    int happiness;
    float rebellionSize;
    int unrest;
  };
  // Unrest reaches a faction through land loyal to it, so Green is given all of ours.
  MakePlayersLandLoyalTo(Factions::Green);
  const int saltGain = FactionOf(Factions::Green).SaltGain;
  // 0.125 is 25 times 0.005, the part that a happiness of 100 takes off. Adding it back gives the
  // sacrifice at 75, the point from which the formulas below measure.
  const double sacrifice = GetData<SacrificeData>().sacrificePercentageIncrease + 0.125;
  // The rows touch both sides of the band edges at 75, 50 and 25. They run downwards and then jump
  // from 0 to 51, so the effects of a low band must also be undone. The 200 stands last because
  // "Overjoyed" has to be still locked in every other row.
  for (const Case& row : {Case{101, 0.8f, 0},
                          {76, 1, 0},
                          {75, 1.15f, 0},
                          {50, 1.3f, 2},
                          {26, 1.3f, 2},
                          {25, 1.5f, 4},
                          {0, 1.8f, 4},
                          {51, 1.15f, 0},
                          {200, 0.8f, 0}}) {
    SCOPED_TRACE(row.happiness);
    SetHappiness(row.happiness);
    game.RunFrames();
    EXPECT_EQ(GetData<WorldData>().rebSizeMultiplier, row.rebellionSize);
    EXPECT_EQ(FactionOf(Factions::Green).SaltGain, saltGain + row.unrest);
    EXPECT_NEAR(Russet().rangeHP, (row.happiness - 75) * 0.004, kTolerance);
    EXPECT_NEAR(GetData<SacrificeData>().sacrificePercentageIncrease, sacrifice - (row.happiness - 75) * 0.005,
                kTolerance);
    EXPECT_EQ(Effects().HappinessAllowsAttacking(), row.happiness > 25);
    EXPECT_EQ(Unlocked("Overjoyed"), row.happiness == 200);
  }
}

TEST_F(HappinessTest, AChangeInTheFrameOfASaveSurvivesTheLoadAndItsUnrestIsFoundAgain) {
  MakePlayersLandLoyalTo(Factions::Green);
  SetHappiness(40);
  // No frame runs between the change and the save, so the effects must be worked out after the
  // load: (40 - 75) * 0.004 is -0.14.
  Reload();
  EXPECT_NEAR(Russet().infAP, -0.14, kTolerance);
  EXPECT_EQ(CountHeld(Factions::Green, kUnrest), 1);
  SetHappiness(30);
  game.RunFrames();
  // Both 40 and 30 lie in the same band, so the unrest must not be added a second time.
  EXPECT_EQ(CountHeld(Factions::Green, kUnrest), 1);
}

TEST_F(HappinessTest, RegenerationStopsAtTheLimit) {
  // What counts is where a step would land against the limit of 75. From 74, 3 more is cut to 75;
  // from 76, 2 less lands on 74 and is taken; from 80, 2 less is still above the limit and nothing
  // moves.
  for (const auto& [value, before, after] :
       {std::tuple{3, 70, 73}, {3, 74, 75}, {3, 80, 80}, {-2, 76, 74}, {-2, 80, 80}}) {
    GetData<HappinessData>().happinessRegenValue = value;
    SetHappiness(before);
    Effects().RegenHappiness();
    EXPECT_EQ(Happiness(), after) << before;
  }
}

TEST_F(HappinessTest, AttacksGrowDearerAndCheaperAgainByTheDay) {
  // Each attack costs 3 more than the last, up to 10. A day of peace then takes the price from 10
  // to 9.
  for (int cost : {3, 6, 9, 10, 10}) {
    const int before = Happiness();
    Effects().ApplyAggressiveExpansion(Factions::Red);
    EXPECT_EQ(before - Happiness(), cost);
  }
  EXPECT_EQ(Effects().HappinessLossOnAttack(Factions::Blighted), 0);
  DataReference::SetSec(1);
  PassDays(1);
  EXPECT_EQ(Effects().HappinessLossOnAttack(Factions::Red), 9);
}

TEST_F(HappinessTest, AnEmpireCountsEachCityOnce) {
  GetData<HappinessData>().theEmpire = true;
  // All cities are removed and one is put back, so the result does not depend on the starting map.
  // Counting that city again as time passes would push the value above 4.
  for (const Ref<Hex_Info>& province : LandOf(Factions::Russet)) province->SetCity(false);
  LandOf(Factions::Russet).back()->SetCity(true);
  PassSeconds(42);
  EXPECT_EQ(GetData<HappinessData>().happinessRegenValue, 4);
}

TEST_F(HappinessTest, ThePurgePriceGrowsWithTheDayDevelopmentAndDistance) {
  // The distance is measured from 60. A happiness of 159 is 99 away and costs 1200, while 160 and
  // -40 are both 100 away and cost double.
  for (const auto& [day, development, happiness, price] :
       {std::tuple{10, 5.0f, 159, 1200}, {10, 5.0f, 160, 2400}, {10, 5.0f, -40, 2400}, {0, 4.5f, 60, 412}}) {
    DataReference::SetDay(day);
    GetData<BuildingData>().development = development;
    SetHappiness(happiness);
    EXPECT_EQ(GetSystem<IBigSpuder>().BigSpuderCostInt(), price);
  }
}

// The texts beside a figure: those of the row or column that holds it.
std::vector<std::string> WordsBeside(const Text& figure) {
  std::vector<std::string> words;
  for (const Ref<Text>& text : figure.object().parent()->GetComponentsInChildren<Text>()) {
    // Compared by address, so that another text with the same words would still be listed.
    if (&*text != &figure) words.push_back(text->text());
  }
  return words;
}

TEST_F(HappinessTest, ThePageSaysWhatEachFigureIs) {
  SetHappiness(120);
  OpenHappinessMenu();
  game.RunFrames();
  const Happiness_Menu& menu = *Scenes::FindComponent<Happiness_Menu>();
  const std::pair<const Text&, std::string> figures[] = {{*menu.happyText, "Happiness now"},
                                                         {*menu.happyRegenRateText, "Regrows each day"},
                                                         {*menu.happyCapText, "Regrows up to"}};
  // Each figure must have exactly one caption beside it, so an extra text in its row fails as
  // well.
  for (const auto& [figure, words] : figures) EXPECT_EQ(WordsBeside(figure), std::vector{words}) << figure.text();
  EXPECT_EQ(menu.happyText->text(), "120");
  EXPECT_EQ(menu.happyCapText->text(), ToText(GetData<HappinessData>().happinessRegenLimit));
}

TEST_F(HappinessTest, ThePlayerPurgesByTappingButNeverWithTheLastPotato) {
  SetHappiness(30);
  OpenHappinessMenu();
  Play("expect +2 Saltiness Gain\nexpect 130%");
  EXPECT_FALSE(game.CanTap("Big Spuder"));

  GetData<IntatergenceData>().BigSpuder = true;
  // One short of a hundred, so the single purge below unlocks the achievement.
  Preferences::SetInt("total_ungood_taters", 99);
  const int price = GetSystem<IBigSpuder>().BigSpuderCostInt();
  // Enough for two purges, but the second would take the last potato. The tap spends one price,
  // and the direct call, which goes past the page, must be refused and leave the other.
  DataReference::SetPlayerPotatoCount(2 * price);
  Play("tap Big Spuder\ntap Terminate\nwait 1\nexpect We cannot spare");
  GetSystem<IBigSpuder>().TerminateBadSpuds();
  EXPECT_EQ(PlayerPotatoCount(), price);
  EXPECT_EQ(Happiness(), 31);
  EXPECT_TRUE(Unlocked("Goodbye, Ungood Taters!"));
}

}  // namespace
}  // namespace Kolvane
