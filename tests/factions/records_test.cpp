/*
 * Tests for the faction records and the table that holds them. The table tests build their own
 * objects, while the others change the running campaign and read the result. Setting a record
 * through its methods, such as SetResearchLevel or SetDiscoveredByPlayer, brings side effects that
 * writing the field does not, and several tests use a plain write to prepare the state before
 * calling the method.
 */
#include "factions/api/factions_potato_check.h"
#include "factions_test.h"

namespace Kolvane {
namespace {

using enum Factions;
using RecordsTest = FactionsTest;

TEST(FactionTableTest, BlightedJoinsOnceAndIsWalkedLast) {
  FactionDataDictionary table;
  EXPECT_FALSE(table[Blighted]);
  EXPECT_FALSE(table[AlignmentModifiers]);
  EXPECT_EQ(table[NoFaction]->Potatoes, 0);

  const auto first = MakeShared<FactionData>(Blighted, false);
  table.Add(first);
  table.Add(MakeShared<FactionData>(Blighted, true));
  // The second Blighted record is refused and the first one stays.
  EXPECT_EQ(table[Blighted], first);
  // The seven factions walked below, with NoFaction and Russet, which the walk leaves out.
  EXPECT_EQ(table.Count(), 9);

  std::vector<Factions> walked;
  table.ForEachNonRussetActiveFaction([&](Factions faction, FactionData&) { walked.push_back(faction); });
  EXPECT_EQ(walked, (std::vector{Red, White, Yellow, Purple, Green, Fingerling, Blighted}));
}

// Levels 80 to 100 give 7 and 101 gives 6, so a higher generation number does not mean more
// research.
TEST(FactionTableTest, GenerationSevenComesBeforeSix) {
  FactionData record(Red, false);
  for (const auto& [level, generation] :
       {std::pair{4, 0}, {5, 1}, {25, 2}, {35, 3}, {50, 4}, {79, 5}, {80, 7}, {100, 7}, {101, 6}}) {
    record.researchLevel = level;
    EXPECT_EQ(record.ArmyGeneration(), generation) << level;
  }
}

TEST_F(RecordsTest, ResearchShiftsWhatDependsOnIt) {
  FactionData& red = FactionOf(Red);
  red.SetResearchLevel(9);
  const FactionData before = red;
  red.SetResearchLevel(26);
  // 9 to 26 is 17 levels: one soldier trained and 0.01 artillery HP for each, but only two
  // builders and two colonists in all.
  EXPECT_EQ(red.trainAmount, before.trainAmount + 17);
  EXPECT_EQ(red.Builders, before.Builders + 2);
  EXPECT_EQ(red.Colonists, before.Colonists + 2);
  EXPECT_NEAR(red.artHP, before.artHP + 0.17, kTolerance);
  EXPECT_EQ(red.Potatoes, before.Potatoes) << "jumping over 12 and 24 adopts no policy";
  // Level 26 is past 25, where generation 2 begins, and the armies already standing move up too.
  EXPECT_EQ(LandOf(Red).at(0)->army()->Gen, 2);
}

TEST_F(RecordsTest, IncomeFollowsBuildingsAndLand) {
  FactionData& red = FactionOf(Red);
  red.BuildingCount = {.Farms = 2, .RegimentCamps = 1, .Manufactories = 1};
  // From zero, what the faction holds afterwards is exactly its income.
  red.Potatoes = 0;
  GetData<WorldData>().modeInformation->Options->enemyBonusPotatoGainModifier = 1.5;
  const int playerPotatoes = PlayerPotatoCount();
  FactionsPotatoCheck().DoCheck();
  EXPECT_EQ(red.Potatoes, 360 + 12 * static_cast<int>(LandOf(Red).size()));
  // The check pays the computer factions only.
  EXPECT_EQ(PlayerPotatoCount(), playerPotatoes);
}

TEST_F(RecordsTest, LeadersSpeakAtTheFirstMeetingAndTheFirstAttackOnly) {
  FactionData& green = FactionOf(Green);
  green.discovered = false;
  green.SetDiscoveredByPlayer(true);
  EXPECT_EQ(AnswerPopups(game), 0) << "neighbours seen at the start do not greet";

  PassSeconds(3);
  // Resetting the field makes the next call a first meeting again.
  green.discovered = false;
  green.SetDiscoveredByPlayer(true);
  Play("tap Reply 2\nexpect Perhaps the Russet barbarians\ntap Leave");
  EXPECT_EQ(green.saltiness, 10);
  green.SetAttackedByPlayer(true);
  Play("expect Scum!\ntap Leave");

  green.SetDiscoveredByPlayer(true);
  green.SetAttackedByPlayer(true);
  EXPECT_EQ(AnswerPopups(game), 0);
}

TEST_F(RecordsTest, AFactionIsMetWhereItTakesAKnownProvinceAndAReloadAgrees) {
  const auto known = [](const Ref<Hex_Info>& province) { return province->knownOnMap(); };
  const ProvinceList& wild = LandOf(NoFaction);
  const auto seen = std::ranges::find_if(wild, known);
  const auto unseen = std::ranges::find_if_not(wild, known);
  ASSERT_NE(seen, wild.end());
  ASSERT_NE(unseen, wild.end());
  // Taken before any province changes hands: `wild` is the live list of unowned land, so the
  // iterators may not survive a change of owner.
  Hex_Info& seenProvince = **seen;
  Hex_Info& unseenProvince = **unseen;
  FactionOf(Green).discovered = false;
  FactionOf(Purple).discovered = false;

  // The unseen province goes first, and taking it must not make Purple known.
  unseenProvince.FactionChange(Purple);
  seenProvince.FactionChange(Green);
  EXPECT_FALSE(FactionOf(Purple).discovered);
  EXPECT_TRUE(FactionOf(Green).discovered);
  Reload();
  EXPECT_TRUE(FactionOf(Green).discovered);
}

}  // namespace
}  // namespace Kolvane
