/*
 * Reads trees of events from TOML files and follows a player's choices through them. Parse first
 * collects the ids of the nodes, then reads each node and turns its links into indexes, and last
 * checks that the root leads to every node. A broken rule is reported through Fail on the value
 * concerned, and LoadAll guards each file by itself so that the others still load. All keeps the
 * result, which Find and Get search by name.
 */
#include "notifications/api/decision_graph.h"

#include <algorithm>

#include "platform/base/containers.h"
#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/data/data_value.h"
#include "platform/storage/assets.h"

namespace Kolvane {
namespace {

// A text may be wrapped in its file: only an empty line breaks it on the screen.
std::string Unwrap(std::string_view text) {
  // A lone newline becomes a space, while a run of two or more stays whole. Trimming first means
  // that text follows each run, so end is always found.
  std::string flowing(Trim(text));
  for (std::size_t at = flowing.find('\n'); at != std::string::npos; at = flowing.find('\n', at)) {
    const std::size_t end = flowing.find_first_not_of('\n', at);
    if (end == at + 1) flowing[at] = ' ';
    at = end;
  }
  return flowing;
}

std::string ReadEffect(const DataValue& table) {
  std::vector<std::string> lines;
  if (table["cost"]) lines.push_back(Format("<color=red>{0}</color>", table["cost"].Text()));
  if (table["gain"]) lines.push_back(Format("<color=green>{0}</color>", table["gain"].Text()));
  if (table["note"]) lines.push_back(table["note"].Text());
  return Join(lines, "\n");
}

std::string ReadWords(const DataValue& value) {
  if (Trim(value.Text()).empty()) value.Fail("must not be blank");
  return Unwrap(value.Text());
}

std::vector<std::string> ReadNodeIds(const std::vector<DataValue>& nodes) {
  std::vector<std::string> ids;
  for (const DataValue& node : nodes) {
    // Without an id the title serves, as written in the file, and a link has to name it the same
    // way.
    const std::string id = node["id"].Text(node["title"].Text());
    if (Contains(ids, id)) node.Fail(Format("a second node called \"{0}\" needs an id of its own", id));
    ids.push_back(id);
  }
  return ids;
}

// An absent link ends the tree. Index 0 is refused, so a walk meets the root only at its start;
// later nodes may link back to one another.
int ReadLink(const DataValue& next, const std::vector<std::string>& ids) {
  if (!next) return DecisionOption::kEndsTree;
  const int index = IndexOf(ids, next.Text());
  if (index < 0) next.Fail(Format("this tree has no node \"{0}\"", next.Text()));
  if (index == 0) next.Fail("nothing may lead back to the first node");
  return index;
}

std::vector<DecisionOption> ReadOptions(const DataValue& list, const std::vector<std::string>& ids) {
  std::vector<DecisionOption> options;
  for (const DataValue& option : list.Items()) {
    option.AllowOnly({"say", "cost", "gain", "note", "next"});
    options.push_back({ReadWords(option["say"]), ReadEffect(option), ReadLink(option["next"], ids)});
  }
  if (Count(options) < 2 || Count(options) > kMostOptions) list.Fail("a choice has two or three options");
  return options;
}

DecisionNode ReadNode(const DataValue& table, const std::vector<std::string>& ids) {
  DecisionNode node{ReadWords(table["title"]),
                    ReadWords(table["text"]),
                    table["image"].Enum<NotificationImages>(),
                    {},
                    table.Where()};
  if (table["option"]) {
    table.AllowOnly({"id", "title", "image", "text", "option"});
    node.options = ReadOptions(table["option"], ids);
    return node;
  }
  table.AllowOnly({"id", "title", "image", "text", "cost", "gain", "note", "next"});
  // A node without options gets a single one to dismiss it. That option shows no effect, so the
  // effect goes under the description instead, after an empty line.
  node.options = {{"I dismiss this!", "", ReadLink(table["next"], ids)}};
  if (const std::string effect = ReadEffect(table); !effect.empty()) node.mainDesc += "\n\n" + effect;
  return node;
}

void MarkReachable(const DecisionGraph& tree, int index, std::vector<bool>& reached) {
  // The second test also ends the recursion when nodes link in a circle.
  if (index == DecisionOption::kEndsTree || reached[index]) return;
  reached[index] = true;
  for (const DecisionOption& option : tree.nodes[index].options) MarkReachable(tree, option.next, reached);
}

const DecisionGraph* FindIn(const std::vector<DecisionGraph>& trees, std::string_view name) {
  const auto found = std::ranges::find(trees, name, &DecisionGraph::name);
  return found == trees.end() ? nullptr : &*found;
}

std::vector<DecisionGraph> LoadAll() {
  std::vector<DecisionGraph> trees;
  for (const std::string& path : Assets::List("trees", ".toml")) {
    const std::string file = Format("trees/{0}.toml", path);
    Guard("Loading a decision tree", [&] {
      const DataValue document = LoadToml(file);
      DecisionGraph tree = DecisionTrees::Parse(document, file);
      // The file listed first keeps the name. The pointer is used before push_back, which may move
      // the trees.
      if (const DecisionGraph* twin = FindIn(trees, tree.name)) document["name"].Fail("is taken by " + twin->file);
      trees.push_back(std::move(tree));
    });
  }
  return trees;
}

}  // namespace

const DecisionNode* DecisionGraph::Walk(const std::vector<int>& chosenOptions) const {
  const DecisionNode* node = &root();
  for (int chosen : chosenOptions) {
    // Numbers outside 0 to 2 are skipped, but one in that range which the node lacks gives null:
    // at a node with two options, 3 is passed over and 2 ends the walk.
    if (chosen < 0 || chosen >= kMostOptions) continue;
    if (chosen >= Count(node->options) || node->options[chosen].next == DecisionOption::kEndsTree) return nullptr;
    node = &nodes.at(node->options[chosen].next);
  }
  return node;
}

DecisionGraph DecisionTrees::Parse(const DataValue& document, std::string file) {
  document.AllowOnly({"name", "start", "node"});
  const std::vector<DataValue> tables = document["node"].Items();
  if (tables.empty()) document.Fail("a tree needs a node");

  DecisionGraph tree{ReadWords(document["name"]), document["start"].Text(""), {}, std::move(file)};
  // The ids are gathered before a node is read, so that an option can name a node further down the
  // file.
  const std::vector<std::string> ids = ReadNodeIds(tables);
  for (const DataValue& table : tables) tree.nodes.push_back(ReadNode(table, ids));

  std::vector<bool> reached(tables.size());
  MarkReachable(tree, 0, reached);
  // The nodes were read in the order of the tables, so an index into one fits the other.
  if (const int stray = IndexOf(reached, false); stray >= 0) tables[stray].Fail("no option leads to this node");
  return tree;
}

const std::vector<DecisionGraph>& DecisionTrees::All() {
  // Loaded on the first call and not changed after, so the pointers that Find returns stay valid.
  static const std::vector<DecisionGraph> trees = LoadAll();
  return trees;
}

const DecisionGraph* DecisionTrees::Find(std::string_view name) { return FindIn(All(), name); }

const DecisionGraph& DecisionTrees::Get(std::string_view name) {
  const DecisionGraph* tree = Find(name);
  if (!tree) throw ArgumentError(Format("There is no decision tree named \"{0}\".", name));
  return *tree;
}

}  // namespace Kolvane
