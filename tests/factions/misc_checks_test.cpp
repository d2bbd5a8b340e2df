/*
 * Tests for rules that run on the clock or the calendar: the autosave, achievements, ransom
 * threats, the price of a long peace, happiness, building balance and repeatable events. Most
 * tests write the state that a rule reads straight into the campaign, run the rule once through
 * RunRule, answer the popup and compare counts. The autosave test lets whole days pass instead,
 * because it depends on the order of the checks within a day.
 */
#include "factions/misc_checks.h"

#include "core/api/game_saver.h"
#include "factions_test.h"
#include "military/api/missiles.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "playtest/campaign.h"

namespace Kolvane {
namespace {

using DataReference::SetDay;
using DataReference::SetPlayerPotatoCount;

class MiscChecksTest : public FactionsTest {
 protected:
  // Runs the rule at once, with these draws.
  template <class Rule>
  static void RunRule(std::initializer_list<int> draws = {}) {
    Random::Script(draws);
    Rule().CreateCheck()->DoCheck();
    // Drops draws that the rule left unused, so that they cannot reach the next run.
    Random::ClearScript();
  }

  // The reference is to the live record, so a test that keeps it sees what a rule changes later.
  static FactionData& Arm(Factions faction) {
    FactionData& record = FactionOf(faction);
    record.saltiness = 110;
    record.researchLevel = 200;
    record.Potatoes = 5000;
    return record;
  }
};

TEST_F(MiscChecksTest, TheFifthDaySavesByItselfWithWhatEveryDailyCheckHasDone) {
  // The late check writes down the current day. Loading a 5 shows that the save was taken after
  // this check had run on the fifth day; an earlier save would hold an older value.
  StartCheck<GenericMinuteCheck>("Latecomer", [] { Russet().loanDaysleft = DataReference::Day(); });
  PassDays(4);
  EXPECT_FALSE(Files::Exists(AUTO_SAVE_BACKUP_FILE_NAME));
  PassDays(1);
  ASSERT_TRUE(Files::Exists(AUTO_SAVE_BACKUP_FILE_NAME));
  ExpectError("The file to load doesn't exist!");
  ContinueCampaign(game);
  EXPECT_EQ(Russet().loanDaysleft, 5);
}

TEST_F(MiscChecksTest, AchievementsFollowTheirCountersAndDays) {
  Preferences::SetInt("total_dev_across_games", 5000);
  Preferences::SetInt("total_tap_outputs", 9999);
  for (Factions faction : kOriginalComputerFactions) FactionOf(faction).discovered = true;
  SetDay(500);
  RunRule<MiscAchievementCheck>();
  EXPECT_TRUE(Unlocked("The Forever War"));
  EXPECT_TRUE(Unlocked("Build the World"));
  EXPECT_FALSE(Unlocked("Taxing Spree"));
  EXPECT_FALSE(Unlocked("Social Start"));
  // The same factions are still discovered, so the change from day 500 to day 1 is what unlocks
  // this one.
  SetDay(1);
  RunRule<MiscAchievementCheck>();
  EXPECT_TRUE(Unlocked("Social Start"));
}

TEST_F(MiscChecksTest, OnlyTheFirstArmedFactionDemandsItsRansomAndNoneOnEasy) {
  const FactionData& white = Arm(Factions::White);
  const FactionData& green = Arm(Factions::Green);
  SetPlayerPotatoCount(10500);
  RunRule<AIPotomicBombCheck>();
  Answer(0);
  EXPECT_EQ(PlayerPotatoCount(), 500);
  EXPECT_EQ(white.Potatoes, 15000);
  EXPECT_EQ(white.saltiness, 60);
  EXPECT_EQ(green.saltiness, 110);

  // Green is still armed with 110 salt, so a second demand would come if the difficulty did not
  // prevent it.
  GetData<WorldData>().modeInformation->CurrentDifficulty = Difficulty::Easy;
  RunRule<AIPotomicBombCheck>();
  EXPECT_EQ(AnswerPopups(game), 0);
}

TEST_F(MiscChecksTest, TheirBombLeavesThePlayersStockAloneWhateverWasLastAimed) {
  const FactionData& white = Arm(Factions::White);
  GetData<MilitaryData>().WeaponryCount = {0, 2, 0};
  GetSystem<IManageMissiles>().SetMissileTargetMode(false, WeaponryTypes::AntimatterMissile);
  // One potato short of the ransom, so the threat is carried out.
  SetPlayerPotatoCount(9999);
  RunRule<AIPotomicBombCheck>();
  EXPECT_FALSE(game.CanTap("Leave"));
  Play("tap But I don't have 10000 potatoes!\nexpect Then perish.\ntap Leave\nwait 2");
  EXPECT_EQ(white.Potatoes, 0);
  EXPECT_EQ(white.saltiness, 90);
  EXPECT_EQ(GetData<MilitaryData>().WeaponryCount, (std::vector{0, 2, 0}));
  EXPECT_FALSE(Time::IsPaused());
}

TEST_F(MiscChecksTest, PeaceEmboldensTheOthersStepByStep) {
  // A copy, not a reference, because the totals at the end are measured against it.
  const FactionData before = FactionOf(Factions::White);
  SetDay(10);
  RunRule<MiscSenseWeaknessEventCheck>();
  EXPECT_EQ(GetData<WorldData>().daysSinceRussetAttacked, 0);
  SetDay(11);
  for (const auto& [days, title] : {std::pair{15, "Enemies Sense Weakness"},
                                    {20, "Foreign Pressure"},
                                    {27, "Foreign Aid of Rebels"},
                                    {33, ""},
                                    {34, "Rebels Provoked"}}) {
    // One day short, so that the run itself brings the count to the listed day.
    GetData<WorldData>().daysSinceRussetAttacked = days - 1;
    RunRule<MiscSenseWeaknessEventCheck>({2, 1});
    EXPECT_EQ(TopNotificationTitle(), title);
    // Clears the popup, or the row for 33 days would find the previous title where it expects
    // none.
    AnswerPopups(game);
  }
  const FactionData& white = FactionOf(Factions::White);
  EXPECT_EQ(white.attackRussetBonusProbability, before.attackRussetBonusProbability + 30);
  EXPECT_NEAR(white.extraRebellionModifier, before.extraRebellionModifier + 0.2, kTolerance);
  EXPECT_EQ(white.RevoltProgressGain, 11);
  EXPECT_EQ(white.RevoltProgress, 10);
}

TEST_F(MiscChecksTest, ExtremeHappinessRaisesEventsThatNeverTakeTheLastPotato) {
  // 31 and 129 are the last quiet values; 30 and 130 already raise an event.
  for (const auto& [happiness, title] :
       {std::pair{31, ""}, {129, ""}, {30, "Pleased Nobles"}, {130, "Nobody Wants to Work!"}}) {
    DataReference::SetHappiness(happiness);
    DataReference::SetSec(37);
    SetPlayerPotatoCount(2);
    RunRule<HappinessBalanceEventChecks>({3});
    EXPECT_EQ(TopNotificationTitle(), title);
    Answer(1);
    EXPECT_EQ(PlayerPotatoCount() > 2, happiness == 30);
    EXPECT_GE(PlayerPotatoCount(), 1);
  }
}

TEST_F(MiscChecksTest, LopsidedBuildingCostsEightPerCent) {
  // The last row loses twice: 1000 less 80 is 920, and 8% of that, 73.6 cut to 73, leaves 847.
  for (const auto& [count, left] :
       {std::pair{BuildingCountClass{.Farms = 1, .Manufactories = 3, .AdministrationCenters = 1}, 1000},
        {{.Farms = 2, .AdministrationCenters = 1}, 920},
        {{.Manufactories = 1, .AdministrationCenters = 1}, 847}}) {
    Russet().BuildingCount = count;
    DataReference::SetSec(23);
    SetPlayerPotatoCount(1000);
    RunRule<MiscBuildingInbalanceCheck>({1, 1});
    EXPECT_EQ(PlayerPotatoCount(), left);
  }
}

TEST_F(MiscChecksTest, RepeatableEventsGiveAndTakePotatoes) {
  // A draw of 5 adds 40, 6 takes a quarter (750.75, cut to 750) and 7 leaves the stock alone.
  for (const auto& [draw, left] : {std::pair{5, 1041}, {6, 750}, {7, 1001}}) {
    SetPlayerPotatoCount(1001);
    RunRule<RepeatableEventsOne>({draw});
    EXPECT_EQ(PlayerPotatoCount(), left);
  }
  // Popups left by the first rule would otherwise take the answers meant for the second.
  AnswerPopups(game);
  for (const auto& [day, left] : {std::pair{40, 1}, {41, 493}}) {
    SetDay(day);
    DataReference::SetSec(45);
    SetPlayerPotatoCount(1);
    RunRule<RepeatableEventsTwo>({6});
    Answer(0);
    EXPECT_EQ(PlayerPotatoCount(), left);
  }
}

}  // namespace
}  // namespace Kolvane
