/*
 * Checks the daily potato sacrifice, the cooldown after a commitment and what each deity gives, by
 * driving a real campaign through its systems and its screens. Serve restarts the campaign under a
 * chosen deity, and TurnDay brings the clock to the end of the day so that payment and daily
 * effects run. The deity tests compare snapshots from ReadGauges with a running total built from
 * the steps in kDeityCases, across reloads and repeated tier switches. Serve comes before the
 * values that a test sets up, as its restart begins another campaign.
 */
#include "capital/api/sacrifice.h"

#include "ai/api/intatergence_data.h"
#include "capital/api/deity_class.h"
#include "capital/capital_test.h"
#include "construction/api/building_data.h"
#include "core/api/happiness_data.h"
#include "core/api/sacrifice_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/policy_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/military_data.h"
#include "playtest/popups.h"
#include "research/api/research.h"

namespace Kolvane {
namespace {

// Both accessors look their target up anew on each call, so no test here holds a reference across
// a Restart or Reload.
ISacrifice& Sacrifice() { return GetSystem<ISacrifice>(); }
SacrificeData& Record() { return GetData<SacrificeData>(); }

class SacrificeTest : public CapitalTest {
 protected:
  void Serve(Deities deity) {
    // The preference has to be written before Restart, because the new campaign takes its deity
    // from there.
    Preferences::SetInt("deityCode", ToInt(deity));
    Restart();
  }

  // Only the day's last second, so that little else happens.
  void TurnDay() {
    DataReference::SetSec(1);
    PassDays(1);
  }
};

TEST_F(SacrificeTest, AmountFollowsDayDevelopmentTierAndAdjustments) {
  DataReference::SetDay(10);
  GetData<BuildingData>().development = 4;
  Record().sacrificePercentageIncrease = 0;
  // With the percentage at 0, tier 1 asks for 64 on day 10, and each higher tier doubles the one
  // below. The loop runs downwards so that the checks after it work on tier 1.
  for (const auto& [tier, amount] : {std::pair{3, 256}, {2, 128}, {1, 64}}) {
    Sacrifice().SwitchSacrificeAmount(tier);
    EXPECT_EQ(Sacrifice().PotatoSacrifice(), amount);
  }
  // The discount halves the payment: 64 / 2 = 32, which leaves 68 of 100.
  Record().AssassinationLeagueDiscount = true;
  DataReference::SetPlayerPotatoCount(100);
  Sacrifice().DoSacrifice();
  EXPECT_EQ(DataReference::PlayerPotatoCount(), 68);
  // The increase is a fraction of the tier's amount: 64 * 1.5 = 96, with no halving in it although
  // the discount was set above.
  Record().sacrificePercentageIncrease = 0.5;
  EXPECT_EQ(Sacrifice().PotatoSacrifice(), 96);
  // An extra amount far below zero brings the sacrifice down to 0 and not to a negative number,
  // which would pay the player.
  Record().extraSacrifice = -1000;
  EXPECT_EQ(Sacrifice().PotatoSacrifice(), 0);

  // 96 + 9903 makes 9999, one short of the achievement; the increment below brings the sacrifice
  // to exactly 10000, which is enough.
  Record().extraSacrifice = 9999 - 96;
  Sacrifice().DoSacrifice();
  EXPECT_FALSE(Unlocked("I Can't Do This!"));
  ++Record().extraSacrifice;
  Sacrifice().DoSacrifice();
  EXPECT_TRUE(Unlocked("I Can't Do This!"));
}

TEST_F(SacrificeTest, TheTurnOfTheDayTakesWhatTheCounterAnnounced) {
  Record().sacrificePercentageIncrease = 0;
  // One second of play lets the counter be written before its text is read.
  PassSeconds(1);
  EXPECT_EQ(TextOf("Coming Sacrifice").text(), "-15");
  const int before = DataReference::PlayerPotatoCount();
  TurnDay();
  EXPECT_EQ(DataReference::PlayerPotatoCount(), before - 15);
}

TEST_F(SacrificeTest, CooldownStandsStillInTheMenuAndSurvivesAReload) {
  PassSeconds(30);
  // The cooldown starts at 600 seconds, so 30 seconds of play leave about 570. The tolerance of 1
  // allows for the frame on which the clock is read.
  const int left = Record().commitTime;
  EXPECT_NEAR(left, 570, 1);
  Reload();
  Play("tap Sacrifice\nwait 5\nexpect Cooldown");
  // Exact equality is meant here: neither the reload nor the five seconds spent in the open menu
  // may take anything off.
  EXPECT_EQ(Record().commitTime, left);
  EXPECT_FALSE(game.CanTap("Tier 2 Card"));
  game.Back();
  PassSeconds(10);
  EXPECT_NEAR(Record().commitTime, left - 10, 1);
}

TEST_F(SacrificeTest, ACommitmentInTheFirstSecondAfterALoadStartsAFreshCooldown) {
  // No cooldown may be left, or the cards could not be tapped right after the reload.
  Record().commitTime = 0;
  Reload();
  Play("tap Sacrifice\ntap Tier 3 Card\ntap Commit to Tier\nexpect 10:00 Cooldown");
  EXPECT_EQ(Record().sacrificeTier, 3);
  EXPECT_FALSE(game.CanTap("Tier 1 Card"));
}

using Gauges = std::map<std::string, double>;

// Everything that a tier can change.
Gauges ReadGauges() {
  // The readings are copied into a map of doubles, so a snapshot stays as it was while the
  // campaign goes on. Green stands in for the factions other than the player's, and a single cell
  // stands in for the whole table of build times.
  const FactionData& russets = FactionOf(Factions::Russet);
  const BuildingData& building = GetData<BuildingData>();
  const IntatergenceData& espionage = GetData<IntatergenceData>();
  return {{"infAP", russets.infAP},
          {"artAP", russets.artAP},
          {"artHP", russets.artHP},
          {"potatoes", russets.Potatoes},
          {"revolt", FactionOf(Factions::Green).RevoltProgressGain},
          {"calming", GetData<HappinessData>().aggressiveExpansionLoss},
          {"warMood", GetData<HappinessData>().happiness_attack_requirement},
          {"farm", building.FarmAddition},
          {"compost", building.CompostAddition},
          {"composting", building.compostCenterAllowed},
          {"devReduction", building.devReduction},
          {"builders", building.buildersTotal},
          {"buildTime", building.russetBuildTime.back().back()},
          {"exploit", building.exploitDevelopmentRate},
          {"slots", GetData<PolicyDataClass>().availablePolicySlots},
          {"choices", GetData<PolicyDataClass>().policyChoices},
          {"extra", Record().extraSacrifice},
          {"percent", Record().sacrificePercentageIncrease},
          {"annexing", espionage.Diplomacy},
          {"annexTime", espionage.staticTime[SpyMission::kDiplomatic]},
          {"annexRoll", espionage.diplomacyChanceIncrease},
          {"limit", GetData<MilitaryData>().forceLimitAddBonus},
          {"looting", GetData<MilitaryData>().looting}};
}

// The steps are differences and not totals, so a tier that takes back an earlier gift has a
// negative entry. Phytophthora's compost goes up by 70 at tier 2 and down by 70 at tier 3, which
// ends at the starting value.
struct DeityCase {
  Deities deity;
  std::array<Gauges, 3> steps;  // what each tier changes against the one before
};

// An empty step means that no gauge moves at that tier, not that the deity does nothing there:
// Kennebec's research points and Lamiiad's prestige are outside the gauges and have tests of their
// own.
const DeityCase kDeityCases[] = {
    {Deities::Kennebec, {}},
    {Deities::Espirit, {Gauges{{"infAP", 0.15}}, {{"calming", 2}}, {{"artHP", 0.3}}}},
    {Deities::Heideniere, {Gauges{{"farm", 10}}, {{"farm", 40}}, {{"farm", 100}}}},
    {Deities::Dejima, {Gauges{{"slots", 1}}, {{"choices", 2}}, {{"revolt", -2}}}},
    {Deities::Amyloplast, {Gauges{{"devReduction", 0.08}}, {{"builders", 1}}, {{"builders", 1}}}},
    {Deities::Lamiiad, {Gauges{{"extra", 50}}, {{"extra", -50}}, {}}},
    {Deities::Alata,
     {Gauges{{"annexing", 1}, {"warMood", 60}, {"annexTime", -30}},
      {{"warMood", 40}, {"annexTime", -45}, {"annexRoll", 1}},
      {{"warMood", 20}, {"annexTime", -90}, {"annexRoll", 2}}}},
    {Deities::MacDawnhald, {Gauges{{"percent", 5}}, {{"artHP", 0.5}}, {{"infAP", 0.5}, {"artAP", 0.5}}}},
    {Deities::Phytophthora, {Gauges{{"composting", 1}}, {{"compost", 70}}, {{"compost", -70}}}},
    {Deities::Andean, {Gauges{{"buildTime", 30}}, {{"exploit", 500}}, {}}},
    {Deities::Warba,
     {Gauges{{"builders", -1}, {"potatoes", 2000}, {"limit", 500}},
      {{"potatoes", 2000}, {"looting", 300}},
      {{"potatoes", 2000}, {"infAP", 1}, {"artAP", 1}}}},
};

void ExpectGauges(const Gauges& expected) {
  // A gauge without an expected value makes at() throw, so expectations have to start from a full
  // ReadGauges snapshot.
  for (const auto& [name, value] : ReadGauges()) EXPECT_NEAR(value, expected.at(name), 1e-9) << name;
}

class DeityTest : public SacrificeTest, public testing::WithParamInterface<int> {};

TEST_P(DeityTest, EachTierGivesItsEffectsOnceAcrossReloadsAndTakesThemBack) {
  const DeityCase& tested = kDeityCases[GetParam()];
  // Read before Serve, so that the effects of the tested deity's first tier are not yet in the
  // baseline.
  Gauges expected = ReadGauges();
  Gauges firstTier;
  Serve(tested.deity);
  for (int tier = 1; tier <= 3; ++tier) {
    SCOPED_TRACE(Format("{0} at tier {1}", tested.deity, tier));
    // Tier 1 is in force from the restart and needs no switch.
    if (tier > 1) Sacrifice().SwitchSacrificeAmount(tier);
    for (const auto& [name, change] : tested.steps[tier - 1]) expected.at(name) += change;
    if (tier == 1) firstTier = expected;
    Reload();
    // Choosing the tier already held, right after a reload, must not apply its effects a second
    // time.
    if (tier > 1) Sacrifice().SwitchSacrificeAmount(tier);
    ExpectGauges(expected);
  }
  DataReference::SetSec(30);  // past the campaign's first moment
  Sacrifice().SwitchSacrificeAmount(1);
  // Potatoes once given are not taken back with the tier, and returning to Warba's first tier pays
  // again: 6000 from the climb and 2000 more make 8000 above the start.
  firstTier["potatoes"] = expected["potatoes"] + (tested.deity == Deities::Warba ? 2000 : 0);
  ExpectGauges(firstTier);
}

TEST_P(DeityTest, EachTierIsChosenByTapsAndPaidAtTheTurnOfTheDay) {
  Serve(kDeityCases[GetParam()].deity);
  PassSeconds(2);
  for (int tier = 1; tier <= 3; ++tier) {
    SCOPED_TRACE(tier);
    // Ends the cooldown that the previous round's commitment started, which would keep the next
    // card from being tapped.
    Record().commitTime = 0;
    Play(Format("tap Sacrifice\ntap Tier {0} Card\ntap Commit to Tier\nback", tier));
    const int satisfaction = Record().deitySatisfaction;
    DataReference::SetPlayerPotatoCount(900);
    TurnDay();
    // Satisfaction grows by 1, 2 and 4 for tiers 1, 2 and 3.
    EXPECT_EQ(Record().deitySatisfaction - satisfaction, 1 << (tier - 1));
    AnswerPopups(game);
  }
}

// The range follows the table's size, so a new row is run by both deity tests without a change
// here.
INSTANTIATE_TEST_SUITE_P(AllDeities, DeityTest, testing::Range(0, static_cast<int>(std::size(kDeityCases))));

int ResearchPoints() {
  const auto& research = GetSystem<IResearchMaster>();
  return research.mPoints() + research.sPoints() + research.iPoints();
}

TEST_F(SacrificeTest, KennebecKeepsHisCountOfDaysAcrossAReload) {
  const int before = ResearchPoints();
  TurnDay();
  TurnDay();
  // The two days served before the reload pay nothing by themselves; they have to be remembered
  // for the third to bring the point.
  Reload();
  EXPECT_EQ(ResearchPoints(), before);
  Sacrifice().SwitchSacrificeAmount(2);
  TurnDay();
  EXPECT_EQ(ResearchPoints(), before + 1);
}

TEST_F(SacrificeTest, LamiiadPaysPrestigeOnceADayAtTheThirdTierOnly) {
  Serve(Deities::Lamiiad);
  const double percentage = Record().sacrificePercentageIncrease;
  // This day at tier 1 must add neither prestige nor percentage, so the totals below are those of
  // the single day at tier 3.
  TurnDay();
  Sacrifice().SwitchSacrificeAmount(3);
  Reload();
  TurnDay();
  EXPECT_EQ(GetData<WorldData>().localPrestige, 10);
  EXPECT_DOUBLE_EQ(Record().sacrificePercentageIncrease, percentage + 0.05);
}

TEST_F(SacrificeTest, PhytophthoraInfectsTheCapitalAndPaysForEachBlightedProvince) {
  Serve(Deities::Phytophthora);
  EXPECT_FALSE(CapitalProvince().IsBlighted());
  PassSeconds(4);
  EXPECT_TRUE(CapitalProvince().IsBlighted());
  Sacrifice().SwitchSacrificeAmount(3);
  // Pushes the sacrifice down to 0, so the whole change in potatoes is the deity's payment: 50 for
  // the one blighted capital.
  Record().extraSacrifice = -1000;
  const int before = DataReference::PlayerPotatoCount();
  TurnDay();
  EXPECT_EQ(DataReference::PlayerPotatoCount(), before + 50);
}

}  // namespace
}  // namespace Kolvane
