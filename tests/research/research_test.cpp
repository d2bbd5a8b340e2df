/*
 * Plays research both by taps on the screen and by direct calls, and checks what it changes across
 * factions, military, buildings and policies. Buy goes the player's way, through the popups; Grant
 * skips prerequisites and the screen, to look at effects alone. The broadest check compares the
 * numbers in each technology's text with the change in the game's data. The last part needs no
 * campaign: it feeds small graphs to the reader and looks at the errors.
 */
#include <map>
#include <regex>

#include "ai/api/intatergence_data.h"
#include "construction/api/building_data.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/policy_data.h"
#include "military/api/military_data.h"
#include "notifications/api/reminders.h"
#include "platform/base/format.h"
#include "platform/data/data_value.h"
#include "platform/ui/inspection.h"
#include "playtest/popups.h"
#include "research/api/research_data.h"
#include "research/research_master.h"
#include "research/research_trees.h"
#include "research/ui/research_displayer.h"
#include "research/ui/skill_info.h"
#include "support/achievements.h"
#include "support/campaign_test.h"

namespace Kolvane {
namespace {

class ResearchTest : public CampaignTest {
 protected:
  using enum ResearchTree;

  static Research_Manager& TreeOf(ResearchTree tree) { return GetSystem<Research_Master>().TreeOf(tree); }

  // On the open research screen.
  void Buy(std::string_view technology) {
    game.Tap(technology);
    game.Tap("Buy Research");
    // The unlock pop-up ignores taps until it has arrived, so dismissing it without this wait
    // would leave it open.
    game.Wait(0.7);
    AnswerPopups(game);
    game.Tap("Dismiss Unlock");
  }

  // Whatever stands before it.
  static void Grant(ResearchTree tree, int id) {
    SkillInfo& skill = *TreeOf(tree).display().GetButton(id);
    // This changes the node itself, so within the test it stays free of prerequisites from here
    // on.
    skill.node.dependencies.clear();
    // Exactly the cost, so earlier points neither help nor hinder.
    TreeOf(tree).SetPoints(skill.node.cost);
    // unlockSkill takes no argument and works on the selected node, so this has to come first.
    skill.Selected();
    GetSystem<IResearchMaster>().unlockSkill();
  }
};

TEST_F(ResearchTest, EveryTechnologyCanBeReadAndBoughtByTaps) {
  game.Tap("Research");
  int bought = 0;
  for (ResearchTree tree : EnumValues<ResearchTree>()) {
    game.Tap(EnumName(tree));
    // Prerequisites are kept here, so the buttons must be listed with a node after one that opens
    // it.
    for (const Ref<SkillInfo>& skill : TreeOf(tree).display().allButtons) {
      SCOPED_TRACE(skill->node.skillName);
      TreeOf(tree).SetPoints(skill->node.cost);
      skill->DisplayInfo();
      EXPECT_EQ(Ui::LayoutFaults(), std::vector<std::string>());
      // Closes the panel opened for the layout check, since Buy opens it again by a tap.
      GetSystem<IResearchMaster>().infoOff();
      Buy(skill->node.skillName);
      // Stops the test at the first failure, as later nodes may depend on this one.
      ASSERT_TRUE(skill->unlocked);
      ++bought;
    }
  }
  // Each technology bought raises the level by one.
  EXPECT_EQ(FactionOf(Factions::Russet).researchLevel, bought);
  EXPECT_EQ(Military_Tree::RussetArmyGeneration(), 8);
  EXPECT_EQ(GetData<BuildingData>().capitalLevel, 3);
  EXPECT_TRUE(Unlocked("Biggest Brain"));
}

// What the player has of everything that an effect text can promise a number of, by the pattern of the words after
// that number. The research level's own bonus is left out.
std::map<std::string, double> PromisedThings() {
  const FactionData& player = FactionOf(Factions::Russet);
  // Bonuses are fractions that include one percent per research level: 0.07 at level 2 is 7 - 2 =
  // 5 percent from the technologies.
  const auto percent = [&](double bonus) { return 100 * bonus - player.researchLevel; };
  const auto& military = GetData<MilitaryData>();
  const auto& spies = GetData<IntatergenceData>();
  // A bare "Attack" or "Health" promises the gain to every arm listed with it, so the word appears
  // in several patterns. The attack patterns must end the line, which keeps out a promise that
  // goes on with a condition.
  return {{"% (Attack|Infantry attack)</color>(\n|$)", percent(player.infAP)},
          {"% (Attack|Ranged attack)</color>(\n|$)", percent(player.rangeAP)},
          {"% (Attack|Artillery attack)</color>(\n|$)", percent(player.artAP)},
          {"% (Health|Infantry health)", percent(player.infHP)},
          {"% (Health|Artillery health)", percent(player.artHP)},
          {"% of a beaten army", 100 * player.survivors},
          {" to your battle rolls", player.dieBonus},
          {" Potatoes looted", military.looting},
          {" Force limit", military.forceLimitAddBonus},
          {"% Chance to fry", military.fryProbability},
          {"% Chance each day", military.nofryLossChance},
          {" Development cap", GetData<BuildingData>().devCap},
          {" Builder", GetData<BuildingData>().buildersTotal},
          {" Policy slot", GetData<PolicyDataClass>().availablePolicySlots},
          {" Potatoes</color> per harvest", GetData<WorldData>().tapReward},
          {" (Life|Lives)", GetData<WorldData>().playerHealth},
          {" Spy", spies.spyTatoMax},
          {" Point</color> from each", spies.researchSpyReturn},
          {"% Assassination chance", spies.assassinationChance}};
}

TEST_F(ResearchTest, EveryTechnologyGivesTheAmountsThatItsTextPromisesAndNoOthers) {
  for (ResearchTree tree : EnumValues<ResearchTree>()) {
    for (const Ref<SkillInfo>& skill : TreeOf(tree).display().allButtons) {
      // Taken anew for each technology, so the differences below belong to it alone and not to
      // those granted before.
      const auto before = PromisedThings();
      Grant(tree, skill->node.skillID);
      for (const auto& [words, amount] : PromisedThings()) {
        std::smatch promise;
        // Finds the signed number right before the words: "+5% Infantry health" yields "+5" and so
        // 5.
        std::regex_search(skill->node.effect, promise, std::regex("([+-]\\d+)" + words));
        // No promise means an expected change of 0, so an effect that the text leaves out fails as
        // well. The tolerance covers rounding in the fractions.
        EXPECT_NEAR(amount - before.at(words), promise.empty() ? 0 : std::stod(promise[1]), 1e-6)
            << skill->node.skillName << ":" << words;
      }
    }
  }
}

TEST_F(ResearchTest, ANodeNeedsItsPointsAndOneOfItsDependencies) {
  TreeOf(Stability).SetPoints(4);
  // The 4 points would pay for Market Town, so it is the missing prerequisite that withholds the
  // button.
  Play("tap Research\ntap Stability\ntap Market Town\nexpect First research Land Surveys or Crop Rotation.");
  EXPECT_FALSE(game.CanTap("Buy Research"));
  Buy("Crop Rotation");
  Play("tap Market Town\nexpect Not enough points");
  // Calls past the missing button: Crop Rotation cost 1, and the remaining 3 points must stay
  // untouched.
  GetSystem<IResearchMaster>().unlockSkill();
  EXPECT_EQ(TreeOf(Stability).points(), 3);
  TreeOf(Stability).SetPoints(4);
  Buy("Market Town");
  // Bought with Crop Rotation alone, so one of the two prerequisites is enough.
  EXPECT_EQ(TreeOf(Stability).points(), 0);
}

TEST_F(ResearchTest, AReloadKeepsNodesPointsAndBadgesAndAppliesNothingAgain) {
  TreeOf(Stability).SetPoints(5);
  Play("tap Research\ntap Stability");
  Buy("Land Surveys");
  game.Back();
  // Noted after the purchase, so a reload that applied the effect a second time would show as a
  // higher cap.
  const float cap = GetData<BuildingData>().devCap;
  const int total = ReminderOf(Reminders::Research).ReminderNumber;
  EXPECT_EQ(ReminderOf(Reminders::StabilityResearch).ReminderNumber, 2);  // Crop Rotation and Apprentices
  Reload();
  EXPECT_EQ(ReminderOf(Reminders::StabilityResearch).ReminderNumber, 2);
  EXPECT_EQ(ReminderOf(Reminders::Research).ReminderNumber, total);
  EXPECT_EQ(TreeOf(Stability).points(), 3);
  EXPECT_TRUE(TreeOf(Stability).display().GetButton(1)->unlocked);
  EXPECT_EQ(GetData<BuildingData>().devCap, cap);
}

TEST_F(ResearchTest, TheRepeatableNodeGrowsDearerAndIsNeverListed) {
  // Enough for exactly two purchases. If the price rises by whole points and then stands at 10,
  // the two cost 8 and 9.
  TreeOf(Military).SetPoints(17);
  game.Tap("Research");
  Buy("Endless Drill");
  Buy("Endless Drill");
  game.Back();
  Reload();
  EXPECT_EQ(TreeOf(Military).points(), 0);
  EXPECT_EQ(TreeOf(Military).display().repeatableButton->node.cost, 10);
  EXPECT_EQ(GetData<ResearchData>().mTechs, 2);
  // Purchases of this node are counted in mTechs. It must stay out of the list of unlocked ids
  // even after a reload.
  EXPECT_TRUE(GetData<ResearchData>().MilitaryUnlockedIDs.empty());
}

TEST_F(ResearchTest, EffectsThatDependOnWhatCameBefore) {
  // Grant ignores prerequisites, which lets the higher id come first; the result must hold in this
  // order too.
  Grant(Military, 16);
  Grant(Military, 9);
  EXPECT_EQ(Military_Tree::RussetArmyGeneration(), 3);

  const int slots = GetData<PolicyDataClass>().availablePolicySlots;
  Grant(Stability, 14);
  Grant(Stability, 6);
  EXPECT_EQ(GetData<BuildingData>().capitalLevel, 1);
  EXPECT_EQ(GetData<PolicyDataClass>().availablePolicySlots, slots + 2);

  GetData<BuildingData>().russetBuildTime[0] = {100, 150, 245, 90};
  Grant(Stability, 8);
  // The times fall to 0.7 and lose their fraction: 245 gives 171.5 and so 171. For 90 the product
  // lands just under 63 in floating point, hence 62.
  EXPECT_EQ(GetData<BuildingData>().russetBuildTime[0], (std::vector{70, 105, 171, 62}));
}

TEST_F(ResearchTest, ThePopUpIgnoresATapUntilItHasArrived) {
  // The dismissing tap follows at once and has no effect; the same tap works after a second.
  Play("tap Research\ntap Bronze Blades\ntap Buy Research\ntap Dismiss Unlock");
  EXPECT_TRUE(game.Shows("Unlocked!"));
  Play("wait 1\ntap Dismiss Unlock");
  EXPECT_FALSE(game.Shows("Unlocked!"));
}

// Returns the reader's complaint, or an empty text if the graph was accepted. The callers give
// just the part of a node that matters, and the fields in rest, with the closing brace, complete
// it.
std::string ProblemWith(std::initializer_list<std::string_view> nodes) {
  const std::string rest = R"(cost = 1, name = "", story = "", field = "", effect = "", icon = "" })";
  std::string text = "repeatable = { " + rest + "\nnode = [";
  for (std::string_view node : nodes) text += Format("{ {0}, {1},", node, rest);
  try {
    ReadSkillGraph(ParseToml(text + "]", "tree"));
    return "";
  } catch (const DataError& error) {
    return error.what();
  }
}

TEST(SkillGraph, BrokenGraphsAreReported) {
  // The sound graph comes first, to show that the filler fields cause no complaint of their own.
  EXPECT_EQ(ProblemWith({"id = 1", "id = 2, after = [1]"}), "");
  // Nodes 2 and 3 in the first case wait for each other, so neither can be reached from node 1,
  // although every id they name exists.
  for (const auto& [problem, expected] : {
           std::pair(ProblemWith({"id = 1", "id = 2, after = [3]", "id = 3, after = [2]"}), "never be reached"),
           std::pair(ProblemWith({"id = 1", "id = 2, after = [7]"}), "no node 7"),
           std::pair(ProblemWith({"id = 1", "id = 2"}), "row and column"),
           std::pair(ProblemWith({"id = 1", "id = 1, column = 0"}), "id is taken"),
       }) {
    // An accepted graph gives an empty text, in which nothing is found, so it fails here as well.
    EXPECT_NE(problem.find(expected), std::string::npos) << problem;
  }
}

}  // namespace
}  // namespace Kolvane
