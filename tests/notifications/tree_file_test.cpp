/*
 * Builds small decision trees from TOML text and checks which node a list of choices leads to, how
 * a node's shown text is put together, and what a faulty tree is told. Each tree goes through
 * Parse, and no game is launched for it.
 */
#include <gtest/gtest.h>

#include "notifications/api/decision_graph.h"
#include "platform/base/format.h"
#include "platform/data/data_value.h"

namespace Kolvane {
namespace {

// The name is put first because a TOML key written after a [[node]] header would belong to that
// node and not to the tree.
DecisionGraph Parse(std::string_view nodes) {
  return DecisionTrees::Parse(ParseToml(Format("name = 'Test'\n{0}", nodes), "test.toml"), "test.toml");
}

std::string NodeCalled(std::string_view title, std::string_view rest = "") {
  return Format("[[node]]\ntitle = '{0}'\nimage = 'Welp'\ntext = 'Words.'\n{1}\n", title, rest);
}

TEST(TreeFile, IsWalkedByTheChosenOptions) {
  const DecisionGraph tree = Parse(NodeCalled("Root", "option = [{say = 'a'}, {say = 'b', next = 'Middle'}]") +
                                   NodeCalled("Middle", "next = 'again'") + NodeCalled("Middle", "id = 'again'"));
  EXPECT_EQ(tree.Walk({}), &tree.nodes[0]);
  EXPECT_EQ(tree.Walk({1}), &tree.nodes[1]);
  // 5 is passed over, 1 leads from Root to the first Middle, -1 is passed over, and 0 follows that
  // node's own next to the second Middle.
  EXPECT_EQ(tree.Walk({5, 1, -1, 0}), &tree.nodes[2]) << "numbers that are no option are passed over";
  // Unlike 5, the number 2 ends the walk, although Root has only two options. Root's option 0 has
  // no next, the first Middle has nothing at 1, and nothing follows the second Middle.
  for (const std::vector<int>& ending : {std::vector{0}, {2}, {1, 1}, {1, 0, 0}}) EXPECT_EQ(tree.Walk(ending), nullptr);
}

TEST(TreeFile, UnwrapsTheTextAndColoursTheEffects) {
  const DecisionGraph tree = Parse(
      "[[node]]\ntitle = 'A'\nimage = 'Welp'\ntext = '''\nOne\ntwo.\n\nThree.\n'''\ngain = '+1'\ncost = '-2'\nnote = "
      "'So'");
  // A single line break becomes a space and a blank line stays. The cost comes before the gain,
  // though the file gives them the other way round.
  EXPECT_EQ(tree.root().mainDesc, "One two.\n\nThree.\n\n<color=red>-2</color>\n<color=green>+1</color>\nSo");
}

TEST(TreeFile, AMistakeNamesItsFileAndWhatIsWrong) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "needs a node"},
      {NodeCalled("A", "next = 'B'"), "no node \"B\""},
      {NodeCalled("A") + NodeCalled("B"), "no option leads"},
      {NodeCalled("A", "next = 'B'") + NodeCalled("B", "next = 'A'"), "back to the first"},
      {NodeCalled("A") + NodeCalled("A"), "needs an id"},
      {NodeCalled("A", "option = [{say = 'a'}]"), "two or three"},
      {NodeCalled("A", "option = [{say = 'a'}, {say = ' '}]"), "blank"},
      {NodeCalled("A", "option = [{say = 'a'}, {say = 'b', gian = '+1'}]"), "gian"},
      {"[[node]]\ntitle = 'A'\nimage = 'Selfie'\ntext = 'Words.'", "Selfie"}};
  for (const auto& [nodes, problem] : cases) {
    try {
      Parse(nodes);
      ADD_FAILURE() << "Accepted: " << nodes;
    } catch (const DataError& error) {
      EXPECT_PRED_FORMAT2(testing::IsSubstring, "test.toml", error.what());
      EXPECT_PRED_FORMAT2(testing::IsSubstring, problem, error.what());
    }
  }
}

}  // namespace
}  // namespace Kolvane
