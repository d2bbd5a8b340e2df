/*
 * Plays decision trees inside a running campaign: they are armed, come up as notifications after a
 * wait, are answered, and are carried over a save and reload. The tests look from two sides, at
 * what comes on screen within a number of seconds and at the records that the save data holds for
 * a tree. Some trees come with the campaign, and others are handed straight to the tree manager.
 */
#include "core/api/all_save_classes.h"
#include "core/api/game_saver.h"
#include "menu/api/profile.h"
#include "notifications/api/notification_save_data.h"
#include "notifications/event_registry.h"
#include "notifications/incidents.h"
#include "platform/base/containers.h"
#include "platform/data/data_value.h"
#include "playtest/error_watch.h"
#include "support/event_test.h"

namespace Kolvane {
namespace {

DecisionGraph TreeOf(const std::string& toml) {
  return DecisionTrees::Parse(ParseToml(toml, "test.toml"), "test.toml");
}

// Saves first, so that the count tells what is armed now and not what an earlier save held.
int RecordsOf(std::string_view tree) {
  GetSystem<IGameSaver>().Save(false);
  return std::ranges::count(GetData<NotificationSaveData>().DecisionTrees, tree,
                            &SavedActiveNotificationTree::DecisionTreeName);
}

using Trees = EventTest;

TEST_F(Trees, AreArmedAnsweredSavedHalfwayAndFinishedAfterAReload) {
  DataReference::SetDay(45);
  DataReference::SetPlayerPotatoCount(5000);
  ASSERT_TRUE(ComesWithin(2, "Sprout Day!"));
  game.Tap("A sensible feast.");
  EXPECT_EQ(PlayerPotatoCount(), 4000);
  EXPECT_FALSE(ComesWithin(30, "Festive!"));

  Reload();
  EXPECT_EQ(RecordsOf("Sprout Day"), 1);
  EXPECT_EQ(RecordsOf("Lottery"), 1) << "a continued campaign arms nothing anew";
  // The 30 seconds waited before the reload do not count. Festive! stays away for the first 60
  // seconds after it and comes within the next 2.
  EXPECT_FALSE(ComesWithin(60 - Now(), "Festive!")) << "the wait starts over";
  ASSERT_TRUE(ComesWithin(2, "Festive!"));
  EXPECT_EQ(RecordsOf("Sprout Day"), 0);
}

TEST_F(Trees, ANodeWithoutAClassComesOnTheTenthSecond) {
  // Being static, the tree outlives the test body and is still there while the fixture is torn
  // down.
  static const DecisionGraph tree = TreeOf(
      "name = 'Test'\nnode = [{title = 'One', image = 'Welp', text = 'A', next = 'Classless'},"
      "{title = 'Classless', image = 'Welp', text = 'B'}]");
  const int start = Now();
  notifications().NotifyTreeManager().StartDecisionTree(tree);
  ASSERT_TRUE(ComesWithin(20, "Classless"));
  // ComesWithin alone would accept any second up to 20; the difference pins the arrival to the
  // tenth.
  EXPECT_EQ(Now() - start, 10);
  EXPECT_FALSE(notifications().NotifyTreeManager().IsRunning(tree));
}

TEST_F(Trees, ANodeWithoutAClassIsArmedAgainAfterAReload) {
  const auto hasNoClass = [](const DecisionGraph& tree) {
    return !notifications().DecisionGenerator().FireRequirement().contains(tree.root().title);
  };
  const auto tree = std::ranges::find_if(DecisionTrees::All(), hasNoClass);
  // An assertion, because the iterator is dereferenced below and must not be the end.
  ASSERT_NE(tree, DecisionTrees::All().end());
  notifications().NotifyTreeManager().ReferenceNewDecisionTree(*tree);
  Reload();
  ASSERT_TRUE(ComesWithin(20, tree->root().title));
  // The clock begins anew with the reload, so it can be compared with 10 directly.
  EXPECT_EQ(Now(), 10);
}

TEST_F(Trees, AMissingTreeIsReportedAndTheOthersGoOn) {
  ExpectError("the decision file Nonesuch could not be found");
  StartTree("Nonesuch");
  // The missing tree stands first, so a load that stopped at it would never reach the second.
  notifications().NotifyTreeManager().LoadDecisionTrees({{"Nonesuch", {}}, {"Mash Al Ghul", {0}}});
  EXPECT_TRUE(ComesWithin(22, "Mash Al' Ghul"));
}

TEST_F(Trees, OneOfEachGroupIsArmed) {
  std::vector<DecisionGraph> trees(4, DecisionTrees::Get("Old Potato"));
  trees[1].start = trees[2].start = "either";
  trees[3].start = "";
  EventFunctionGenerator(notifications()).GenerateDecisionTreeChecks(trees);
  const auto runs = [&](int index) { return notifications().NotifyTreeManager().IsRunning(trees[index]); };
  EXPECT_TRUE(runs(0));
  // Two booleans differ only when exactly one is true, so this fails both when neither of the pair
  // is armed and when both are.
  EXPECT_NE(runs(1), runs(2));
  EXPECT_FALSE(runs(3));
}

TEST_F(Trees, TheRevengeIncidentIsArmedOnceAndOnlyWithoutATimeLimit) {
  const std::string_view revenge = TreeOfIncident(IncidentType::RevengeOfCruelRussets);
  Profile().SetIncidentStatus(IncidentType::RevengeOfCruelRussets, true);
  Profile().SetIncidentStatus(IncidentType::PotatoPortal, true);
  NewCampaign();
  EXPECT_EQ(RecordsOf(revenge), 0);
  NewCampaign(GameModes::Infinite);
  EXPECT_EQ(RecordsOf(revenge), 1);
  // A reload must bring the record back without arming the tree a second time, which would make it
  // two.
  Reload();
  EXPECT_EQ(RecordsOf(revenge), 1);
}

}  // namespace
}  // namespace Kolvane
