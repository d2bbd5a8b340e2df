// Parses TOML with toml++ and copies the result into the node tree that DataValue reads. Convert
// fills one node and passes tables and arrays to ConvertTable and ConvertArray, which call it
// again for each member. A parent makes the child node before it is converted, so source and path
// are known if the conversion fails. LoadToml keeps finished documents by their path.
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

#include <algorithm>
#include <map>

#include "platform/data/data_node.h"
#include "platform/storage/assets.h"

namespace Kolvane {
namespace {

using Kind = DataValue::Kind;
using Node = DataValue::Node;

std::shared_ptr<Node> Convert(const toml::node& from, std::shared_ptr<Node> node);

void ConvertTable(const toml::table& table, Node& node) {
  // The library sorts keys; their places in the text give the author's order back.
  std::vector<const toml::key*> keys;
  // The pointers stay valid through the sort because the table is not changed meanwhile.
  for (const auto& entry : table) keys.push_back(&entry.first);
  std::stable_sort(keys.begin(), keys.end(),
                   [](const toml::key* a, const toml::key* b) { return a->source().begin < b->source().begin; });
  node.kind = Kind::Table;
  // The keys come from this same table, so `get` finds each of them.
  for (const toml::key* key : keys) node.children.push_back(Convert(*table.get(*key), node.NewMember(key->str())));
}

void ConvertArray(const toml::array& array, Node& node) {
  node.kind = Kind::List;
  for (std::size_t i = 0; i < array.size(); ++i) node.children.push_back(Convert(array[i], node.NewElement(i)));
}

std::shared_ptr<Node> Convert(const toml::node& from, std::shared_ptr<Node> node) {
  // Replaces the line that the node took over from its parent.
  node->line = static_cast<int>(from.source().begin.line);
  if (const auto* table = from.as_table()) {
    ConvertTable(*table, *node);
  } else if (const auto* array = from.as_array()) {
    ConvertArray(*array, *node);
  } else if (const auto* text = from.as_string()) {
    node->kind = Kind::Text;
    node->text = text->get();
  } else if (const auto* integer = from.as_integer()) {
    node->kind = Kind::Integer;
    node->integer = integer->get();
  } else if (const auto* real = from.as_floating_point()) {
    node->kind = Kind::Real;
    node->real = real->get();
  } else if (const auto* truth = from.as_boolean()) {
    node->kind = Kind::Bool;
    node->integer = truth->get();
  } else {
    // The other kinds of TOML value are handled above, so only dates and times arrive here.
    DataValue(node).Fail("dates and times must be written as texts");
  }
  return node;
}

}  // namespace

DataValue ParseToml(std::string_view text, std::string_view source) {
  auto root = std::make_shared<Node>();
  root->source = std::make_shared<std::string>(source);
  try {
    return DataValue(Convert(toml::parse(text), root));
  } catch (const toml::parse_error& error) {
    // A syntax error has no node of its own, so the root borrows its line for the message. A
    // DataError from Convert is not caught here and keeps its own place.
    root->line = static_cast<int>(error.source().begin.line);
    DataValue(root).Fail(error.description());
  }
}

DataValue LoadToml(std::string_view assetPath) {
  static std::map<std::string, DataValue, std::less<>> loaded;
  auto found = loaded.find(assetPath);
  // A document that fails to parse throws before it is stored, so the next call reads it again.
  // Later calls share the stored nodes.
  if (found == loaded.end()) found = loaded.emplace(assetPath, ParseToml(Assets::Read(assetPath), assetPath)).first;
  return found->second;
}

}  // namespace Kolvane
