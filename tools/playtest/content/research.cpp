/*
 * Registers one check that goes through each research tree: its pictures, its layout in rows and
 * columns, and the order of its milestones. For the last, a search pretends that one milestone
 * cannot be bought and asks whether the next is still within reach.
 */
#include <set>

#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "playtest/content.h"
#include "research/skill_graph.h"

namespace Kolvane {
namespace {

// The nodes that must be bought in this order, by tree.
const std::array<std::vector<int>, 3> kMilestones = {{{1, 9, 16, 23, 31, 38, 44, 53}, {6, 14, 21}, {}}};

// A node opens when it has no dependencies or when any one of them is reached. Each pass carries
// this at least one row further, whatever the order of the nodes, so a pass per row is enough. In
// a chain of 1, 9 and 16, avoiding 9 leaves 16 unreached.
bool IsReachableWithout(const SkillGraph& graph, int goal, int avoided) {
  std::set<int> reached;
  for (int pass = 0; pass < Count(graph.rows); ++pass) {
    for (const SkillNode& node : graph.nodes) {
      const bool open = node.dependencies.empty() ||
                        std::ranges::any_of(node.dependencies, [&](int id) { return reached.contains(id); });
      if (open && node.skillID != avoided) reached.insert(node.skillID);
    }
  }
  return reached.contains(goal);
}

// A dependency further up would get no line, and the name plates of adjacent columns would overlap.
void CheckLayout(const SkillGraph& graph) {
  std::vector<int> idsAbove;
  for (const std::vector<int>& row : graph.rows) {
    std::vector<int> ids, columns;
    for (int index : row) {
      // Rows hold indices into nodes, while dependencies hold skill ids.
      const SkillNode& node = graph.nodes[index];
      for (int id : node.dependencies) {
        if (!Contains(idsAbove, id)) Log::Error("{0}: node {1} is not in the row above.", node.skillName, id);
      }
      // Looking at the columns seen so far is enough, as the later of two neighbours finds the
      // earlier: 2 and 4 pass, 2 and 3 do not.
      if (Contains(columns, node.column - 1) || Contains(columns, node.column + 1)) {
        Log::Error("{0}: leave a column free beside it.", node.skillName);
      }
      ids.push_back(node.skillID);
      columns.push_back(node.column);
    }
    idsAbove = ids;
  }
}

void CheckTrees(Driver&) {
  for (ResearchTree tree : EnumValues<ResearchTree>()) {
    const SkillGraph graph = LoadSkillGraph(tree);
    for (const SkillNode& node : graph.nodes) CheckPicture(node.icon, node.skillName);
    CheckPicture(graph.repeatable.icon, graph.repeatable.skillName);
    CheckLayout(graph);
    // The tree's value is the index, so the lists must keep the order of the enumeration; at
    // throws for a value beyond them.
    const std::vector<int>& milestones = kMilestones.at(ToInt(tree));
    // Starts at 1 because each milestone is paired with the one before it. An empty list has no
    // pairs and passes.
    for (int step = 1; step < Count(milestones); ++step) {
      if (IsReachableWithout(graph, milestones[step], milestones[step - 1])) {
        Log::Error("{0} node {1} can be reached without node {2}.", tree, milestones[step], milestones[step - 1]);
      }
    }
  }
}

const Register<ContentCheck> kTrees({"research-trees", CheckTrees});

}  // namespace

}  // namespace Kolvane
