/*
 * Checks the screens where skills and incidents are bought, and the campaigns that those skills
 * change. Two tests tap through the menu after setting the profile's currencies to exact sums, so
 * that prices show in what is left. Another gives levels straight to the profile and compares a
 * campaign started before with one started after, by way of a table that ties skills to the values
 * they change. One works on bare nodes without a game and checks how they are laid out in rows.
 */
#include "ai/api/intatergence_data.h"
#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "core/api/happiness_data.h"
#include "core/api/sacrifice_data.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "main_menu_test.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "menu/skills/skill_node.h"
#include "military/api/military_data.h"
#include "playtest/campaign.h"

namespace Kolvane {
namespace {

using Skills = MainMenuTest;
using enum SkillType;

TEST_F(Skills, ABoughtSkillOpensTheNextAndStrengthensOnlyNewCampaigns) {
  OpenMenu();
  // Green Thumb takes ten levels at 20 and Root Cellar costs 30, so 229 leaves exactly one
  // prestige too little after the tenth level. The point added later brings 29 to 30, and the
  // purchase ends at zero.
  Profile().prestige = 10 * 20 + 29;
  Play("tap Skills\ntap Root Cellar\nexpect First learn");
  EXPECT_FALSE(game.CanTap("Unlock"));
  Play("back\ntap Green Thumb");
  for (int level = 1; level <= 10; ++level) game.Tap("Unlock");
  Play("expect Unlocked 10/10 Times\nexpect pays +10");
  EXPECT_FALSE(game.CanTap("Unlock"));
  Play("back\ntap Root Cellar\nexpect Not enough prestige");
  Profile().prestige += 1;
  Play("back\ntap Root Cellar\ntap Unlock\nback\ntap World");
  EXPECT_EQ(Profile().prestige, 0);

  BeginCampaign();
  EXPECT_EQ(GetData<WorldData>().tapReward, 30);
  LeaveCampaign();
  // Loading the saved campaign must not add the bonus a second time, so the reward stays at 30.
  TapIntoCampaign("Continue");
  EXPECT_EQ(GetData<WorldData>().tapReward, 30);
}

// Ties one value of a running campaign to the skills that change it. The levels of the listed
// skills add up, and perLevel is negative where a skill shortens a time.
struct Effect {
  std::vector<SkillType> skills;
  double perLevel;
  // Reads the value when called and not when the table is built, so it sees the campaign that runs
  // at that moment.
  std::function<double()> value;
};

// A skill may stand in just one row, because the test below hands out levels row by row, and a
// second row would raise a level that was already counted.
std::vector<Effect> AllEffects() {
  using enum BuildingFamily;
  const auto ours = [](auto field) { return [field] { return FactionOf(Factions::Russet).*field; }; };
  const auto saved = []<class Record, class T>(T Record::*field) {
    return [field] { return GetData<Record>().*field; };
  };
  const auto garrison = [](int troop) { return [troop] { return CapitalProvince().army()->Counts()[troop]; }; };
  const auto mission = [](int type) { return [type] { return GetData<IntatergenceData>().staticTime[type]; }; };
  const auto building = [](BuildingFamily family) {
    return [family] { return GetData<BuildingData>().BuildTime(BuildingType(family, 4)); };
  };
  return {
      {{InfHP1, InfHP2}, 0.01, ours(&FactionData::infHP)},
      {{InfAP1, InfAP2}, 0.01, ours(&FactionData::infAP)},
      {{RangeHP1, RangeHP2}, 0.01, ours(&FactionData::rangeHP)},
      {{RangeAP1, RangeAP2}, 0.01, ours(&FactionData::rangeAP)},
      {{ArtHP1, ArtHP2}, 0.01, ours(&FactionData::artHP)},
      {{ArtAP1, ArtAP2}, 0.01, ours(&FactionData::artAP)},
      {{Survivors}, 0.01, ours(&FactionData::survivors)},
      {{StartingPotatoes1, StartingPotatoes2, StartingPotatoes3}, 10, ours(&FactionData::Potatoes)},
      {{StartingInfantry}, 10, garrison(0)},
      {{StartingRanged}, 10, garrison(1)},
      {{StartingArtillery}, 10, garrison(2)},
      {{FortBuildTime}, -1, building(Fortress)},
      {{RegimentBuildTime}, -1, building(RegimentalCamp)},
      {{AdminCenterBuildTime}, -1, building(AdministrationCenter)},
      {{ManufactoryBuildTime}, -1, building(Manufactory)},
      {{MilitaryResearchBuildTime}, -1, building(MilitaryResearchTower)},
      {{StabilityResearchBuildTime}, -1, building(StabilityResearchTower)},
      {{IntatergenceResearchBuildTime}, -1, building(IntatergenceResearchTower)},
      {{StartingDevelopment}, 1, saved(&BuildingData::devCap)},
      {{PrestigeGain1, PrestigeGain2}, 0.01, saved(&WorldData::extraPrestigeGain)},
      {{DevelopmentFromTappingChance}, 1, saved(&WorldData::devFromTappingChanceBonus)},
      {{HappinessFromTappingChance}, 1, saved(&WorldData::happinessFromTappingChanceBonus)},
      {{TapOutput1, TapOutput2, TapOutput3}, 1, saved(&WorldData::tapReward)},
      {{TotalDevCapGainedFromTapping1, TotalDevCapGainedFromTapping2},
       1,
       saved(&WorldData::totalAmountOfDevFromTapping)},
      {{HappinessCap}, 1, saved(&HappinessData::happinessRegenLimit)},
      {{DeitySacrificeCooldown1, DeitySacrificeCooldown2}, -10, saved(&SacrificeData::commitTime)},
      {{StartingTroopMax}, 10, saved(&MilitaryData::forceLimitAddBonus)},
      {{Looting1, Looting2, Looting3}, 1, saved(&MilitaryData::looting)},
      {{FryChance}, 1, saved(&MilitaryData::fryProbability)},
      {{AssassinationDevastation}, 1, saved(&IntatergenceData::assassinationDevastation)},
      {{ResearchEspionageMissionTime}, -1, mission(0)},
      {{ExplorationMissionTime}, -1, mission(3)},
      {{DiplomacyMissionTime}, -1, mission(4)},
  };
}

// Neighbouring skills get different levels, so that a mix-up shows. No later service may overwrite an effect.
TEST_F(Skills, EverySkillReachesANewCampaign) {
  // Levels run from 1 to 10. Skills with the values 12 and 13 get 3 and 4 levels, so a row that
  // held both at 0.01 per level would expect 0.07 more.
  const auto levelOf = [](SkillType skill) { return ToInt(skill) % 10 + 1; };
  StartCampaign(game);
  std::vector<double> expected;
  for (const Effect& effect : AllEffects()) {
    expected.push_back(effect.value());
    for (SkillType skill : effect.skills) {
      for (int i = 0; i < levelOf(skill); ++i) Profile().AddSkillLevel(skill);
      expected.back() += effect.perLevel * levelOf(skill);
    }
  }
  ASSERT_EQ(Profile().SkillCount(), 48);
  StartCampaign(game);
  for (size_t i = 0; const Effect& effect : AllEffects()) {
    EXPECT_NEAR(effect.value(), expected[i++], 1e-9) << EnumName(effect.skills.front());
  }
}

TEST(SkillRows, ASkillStandsBelowItsFirstPlacedParentAndACycleIsLeftOut) {
  const std::pair<SkillType, std::vector<SkillType>> graph[] = {
      {InfHP1, {}},       {InfAP1, {InfHP1}},     {ArtAP1, {InfAP1, InfHP1}},
      {ArtHP1, {ArtAP1}}, {Looting1, {Looting2}}, {Looting2, {Looting1}}};
  SkillNodes nodes;
  for (const auto& [skill, parents] : graph)
    nodes.push_back(MakeShared<MainMenuSkillNode>(MainMenuSkillNode{skill, parents}));
  // ArtAP1 lists InfAP1 first, yet it stands beside it in the second row, because its other parent
  // InfHP1 was already placed in the first. ArtHP1 then follows in the third. Looting1 and
  // Looting2 wait for each other and appear nowhere.
  const std::vector<SkillNodes> expected = {{nodes[0]}, {nodes[2], nodes[1]}, {nodes[3]}};
  EXPECT_TRUE(ArrangeInRows(nodes) == expected);
}

TEST_F(Skills, AnIncidentIsPaidForOnceInEitherCurrency) {
  OpenMenu();
  // The Forgotten Eye costs more than 699 gold, so that purchase fails and must take nothing. The
  // White Citadel's 400 can then still be paid, which leaves 299, and the Eye uses up the 1000
  // prestige.
  Profile().goldChips = 699;
  Profile().prestige = 1000;
  Play("tap Skills\ntap Incidents\ntap The Forgotten Eye\ntap Buy With Gold\nexpect Not Enough\nback");
  EXPECT_FALSE(Profile().IncidentIsUnlocked(IncidentType::ForgottenEye));
  game.Tap("Buy With Prestige");
  EXPECT_FALSE(game.CanTap("Buy With Gold"));
  Play("back\ntap The White Citadel\ntap Buy With Gold\nback\ntap The Forgotten Eye\nexpect Unlocked for");
  EXPECT_EQ(std::pair(Profile().goldChips, Profile().prestige), std::pair(299, 0));
  EXPECT_EQ(Profile().GetUnlockedIncidents(), (std::vector{IncidentType::ForgottenEye, IncidentType::WhiteCitadel}));
}

}  // namespace
}  // namespace Kolvane
