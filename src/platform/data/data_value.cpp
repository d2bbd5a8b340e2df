/*
 * Reads a parsed document through shared nodes that it does not change. Each DataValue holds one
 * node, and a lookup by key or index wraps another. The typed reads check the node's kind through
 * Expect, whose failures name the place recorded in the node. An absent value has a node as well,
 * so an error about a missing key can still say where it was looked for.
 */
#include "platform/data/data_value.h"

#include <algorithm>
#include <climits>

#include "platform/data/data_node.h"
#include "platform/data/json.h"

namespace Kolvane {
namespace {

// Every node holds its whole path, so a downloaded document must not be able to make that long.
constexpr std::size_t kLongestPath = 160;

// Goes through Items, so an absent value gives an empty vector and a table gives its values. A
// wrong element fails under its own path.
template <class T>
std::vector<T> ReadEach(const DataValue& list, T (DataValue::*read)() const) {
  std::vector<T> values;
  for (const DataValue& item : list.Items()) values.push_back((item.*read)());
  return values;
}

// An absent value gets the wording "missing: expected ...", which tells a forgotten key from a
// value of the wrong kind.
const DataValue::Node& Expect(const DataValue& value, const DataValue::Node& node, DataValue::Kind kind,
                              const std::string& wanted) {
  if (node.kind != kind) value.Fail((value ? "expected " : "missing: expected ") + wanted);
  return node;
}

}  // namespace

std::shared_ptr<DataValue::Node> DataValue::Node::NewMember(std::string_view memberKey) const {
  auto child = std::make_shared<Node>();
  child->source = source;
  // The parent's line holds until a parser sets a better one, so a missing key is reported at the
  // line of its table.
  child->line = line;
  child->key = memberKey;
  child->path = (path.empty() ? child->key : path + "." + child->key).substr(0, kLongestPath);
  return child;
}

std::shared_ptr<DataValue::Node> DataValue::Node::NewElement(std::size_t index) const {
  // NewMember supplies the source and line; its path is then replaced, so element 3 of "offer"
  // becomes "offer[3]".
  auto child = NewMember("");
  child->path = path + "[" + std::to_string(index) + "]";
  return child;
}

DataValue::DataValue() : node_(std::make_shared<Node>()) {}

DataValue::DataValue(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

DataValue::Kind DataValue::kind() const { return node_->kind; }

DataValue DataValue::operator[](std::string_view key) const {
  // An absent value skips this check and gives another absent one, so a chain such as
  // value["a"]["b"] fails only when it is read, with "a.b" in its path.
  if (*this) Expect(*this, *node_, Kind::Table, "a table");
  for (const auto& child : node_->children) {
    if (child->key == key) return DataValue(child);
  }
  return DataValue(node_->NewMember(key));
}

DataValue DataValue::At(std::size_t index) const {
  // Unlike a lookup by key, this fails on an absent value at once.
  Expect(*this, *node_, Kind::List, "a list");
  if (index >= size()) Fail("expected at least " + std::to_string(index + 1) + " elements");
  return DataValue(node_->children[index]);
}

std::vector<DataValue> DataValue::Items() const {
  if (*this && !IsTable()) Expect(*this, *node_, Kind::List, "a list");
  return std::vector<DataValue>(node_->children.begin(), node_->children.end());
}

std::size_t DataValue::size() const { return node_->children.size(); }

const std::string& DataValue::key() const { return node_->key; }

bool DataValue::Bool() const { return Expect(*this, *node_, Kind::Bool, "true or false").integer != 0; }

std::int64_t DataValue::Int64() const { return Expect(*this, *node_, Kind::Integer, "a whole number").integer; }

int DataValue::Int() const {
  std::int64_t number = Int64();
  // Checked at 64 bits, before the cast could change the number.
  if (number < INT_MIN || number > INT_MAX) Fail("the number is out of range");
  return static_cast<int>(number);
}

double DataValue::Double() const {
  // Whole numbers beyond 2^53 may be rounded here.
  if (kind() == Kind::Integer) return static_cast<double>(node_->integer);
  return Expect(*this, *node_, Kind::Real, "a number").real;
}

std::string DataValue::Text() const { return Expect(*this, *node_, Kind::Text, "a text").text; }

std::vector<int> DataValue::Ints() const { return ReadEach<int>(*this, &DataValue::Int); }
std::vector<float> DataValue::Floats() const { return ReadEach<float>(*this, &DataValue::Float); }
std::vector<double> DataValue::Doubles() const { return ReadEach<double>(*this, &DataValue::Double); }
std::vector<std::string> DataValue::Texts() const { return ReadEach<std::string>(*this, &DataValue::Text); }

std::string DataValue::TextForm() const { return IsText() || !*this ? node_->text : ToJson(*this); }

std::string DataValue::Where() const {
  std::string where = node_->source ? *node_->source : "no document";
  if (node_->line > 0) where += ":" + std::to_string(node_->line);
  return node_->path.empty() ? where : where + ": " + node_->path;
}

void DataValue::Fail(std::string_view problem) const { throw DataError(Where() + ": " + std::string(problem)); }

void DataValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
  // Items would accept a list as well, so the kind is checked first. An absent table passes,
  // having no members.
  if (*this) Expect(*this, *node_, Kind::Table, "a table");
  for (const DataValue& member : Items()) {
    // The member itself fails, so the message carries its line and path rather than the table's.
    if (std::find(keys.begin(), keys.end(), member.key()) == keys.end()) member.Fail("unknown key");
  }
}

}  // namespace Kolvane
