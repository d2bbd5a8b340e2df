/*
 * Reads a research tree from its TOML file and lays its nodes out in rows. ReadSkillGraph reads
 * each node, checks the ids, and only then places the nodes, as the placing relies on ids that are
 * unique and dependencies that exist. Mistakes in the data are reported at the entry that holds
 * them. The repeatable node is kept apart from the rows.
 */
#include "research/skill_graph.h"

#include <set>

#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/data/data_value.h"

namespace Kolvane {
namespace {

SkillNode ReadNode(const DataValue& row, int id) {
  row.AllowOnly({"id", "after", "cost", "name", "story", "field", "effect", "icon", "column"});
  SkillNode node{.skillID = id,
                 .dependencies = row["after"].Ints(),
                 .cost = row["cost"].Int(),
                 .skillName = row["name"].Text(),
                 .desc = row["story"].Text(),
                 .extraTitle = row["field"].Text(),
                 .effect = row["effect"].Text(),
                 .icon = row["icon"].Text(),
                 .column = row["column"].Int(kSkillColumns / 2)};
  // Ids of 0 or less stand for no dependency, so a node with only such entries counts as a
  // starting one.
  std::erase_if(node.dependencies, [](int dependency) { return dependency <= 0; });
  if (node.column < 0 || node.column >= kSkillColumns) row["column"].Fail("expected a column from 0 to 4");
  return node;
}

void CheckIds(const std::vector<SkillNode>& nodes, const DataValue& source) {
  // Holding the repeatable node's id from the start keeps other nodes from taking it; removing it
  // below keeps them from depending on it.
  std::set<int> ids = {kRepeatableNodeId};
  for (int index = 0; index < Count(nodes); ++index) {
    if (!ids.insert(nodes[index].skillID).second) source.At(index).Fail("this id is taken");
  }
  ids.erase(kRepeatableNodeId);
  for (int index = 0; index < Count(nodes); ++index) {
    for (int dependency : nodes[index].dependencies) {
      if (!ids.contains(dependency)) source.At(index).Fail(Format("there is no node {0}", dependency));
    }
  }
}

bool hasDependency(const SkillNode& node, const std::vector<int>& rowToCheck) {
  return std::ranges::any_of(node.dependencies, [&](int id) { return Contains(rowToCheck, id); });
}

// The first row, which has none above it, holds the nodes without dependencies.
bool BelongsUnder(const SkillNode& node, const std::vector<int>& idsAbove) {
  return idsAbove.empty() ? node.dependencies.empty() : hasDependency(node, idsAbove);
}

// Builds the rows from the top, each from the nodes that depend on one in the row just above. With
// 1 free, 2 after 1, and 3 after 1 and 2, the rows are {1} and {3, 2}: one placed dependency is
// enough. The rows hold indices into `nodes`, while the comparison with the row above uses ids.
std::vector<std::vector<int>> PlaceInRows(const std::vector<SkillNode>& nodes, const DataValue& source) {
  std::vector<int> waiting;
  // Filled backwards, so the last element is the earliest entry of the file still waiting, which
  // is the one reported below.
  for (int index = Count(nodes) - 1; index >= 0; --index) waiting.push_back(index);
  std::vector<std::vector<int>> rows;
  std::vector<int> idsAbove;
  while (!waiting.empty()) {
    std::vector<int> row, ids;
    std::set<int> columns;
    for (int index : waiting) {
      if (!BelongsUnder(nodes[index], idsAbove)) continue;
      if (!columns.insert(nodes[index].column).second) source.At(index).Fail("another node has this row and column");
      row.push_back(index);
      ids.push_back(nodes[index].skillID);
    }
    // Happens when the nodes left depend only on each other, such as 4 after 5 and 5 after 4.
    // Without this stop the loop would never end.
    if (row.empty()) source.At(waiting.back()).Fail("this node can never be reached");
    std::erase_if(waiting, [&](int index) { return Contains(row, index); });
    rows.push_back(std::move(row));
    // Replaced only after the whole row is gathered, so nodes of one row cannot hang on each
    // other.
    idsAbove = std::move(ids);
  }
  return rows;
}

}  // namespace

SkillGraph ReadSkillGraph(const DataValue& document) {
  document.AllowOnly({"starting_points", "node", "repeatable"});
  SkillGraph graph;
  graph.startingPoints = document["starting_points"].Int(0);
  for (const DataValue& row : document["node"].Items()) graph.nodes.push_back(ReadNode(row, row["id"].Int()));
  CheckIds(graph.nodes, document["node"]);
  graph.rows = PlaceInRows(graph.nodes, document["node"]);
  graph.repeatable = ReadNode(document["repeatable"], kRepeatableNodeId);
  return graph;
}

SkillGraph LoadSkillGraph(ResearchTree tree) {
  // The file name comes from the enum's name: Military reads data/research/military.toml, so
  // renaming a value means renaming its file.
  return ReadSkillGraph(LoadToml(Format("data/research/{0}.toml", ToSnakeCase(EnumName(tree)))));
}

}  // namespace Kolvane
