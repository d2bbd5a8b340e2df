/*
 * Turns JSON text into the node tree that DataValue reads, and writes such values back as text.
 * The parser reports each value, key and bracket to TreeBuilder as it meets them. Open and Close
 * keep a stack of the containers being filled, and Add puts each new node under the top one. The
 * limits are checked during this, so an oversized document stops early with a DataError.
 */
#include "platform/data/json.h"

#include <nlohmann/json.hpp>

#include "platform/data/data_node.h"

namespace Kolvane {
namespace {

using Json = nlohmann::json;
using Kind = DataValue::Kind;
using Node = DataValue::Node;

// JSON comes from the network, so a document's depth and size are bounded.
constexpr std::size_t kMaxNesting = 64;
// Lists and tables count as values themselves, as do nulls.
constexpr std::size_t kMaxValues = 100000;

class TreeBuilder final : public nlohmann::json_sax<Json> {
 public:
  // Set before parsing starts, because each child copies this pointer from its parent.
  explicit TreeBuilder(std::string_view source) { root_->source = std::make_shared<std::string>(source); }

  DataValue result() const { return DataValue(root_); }

  bool null() override { return Add(Kind::Absent) != nullptr; }
  bool boolean(bool value) override { return AddWhole(Kind::Bool, value); }
  bool number_integer(number_integer_t value) override { return AddWhole(Kind::Integer, value); }
  bool number_unsigned(number_unsigned_t value) override {
    // The node's integer is signed, so 9223372036854775808, one more than INT64_MAX, is kept as a
    // rounded Real.
    if (value > INT64_MAX) return number_float(static_cast<double>(value), "");
    return AddWhole(Kind::Integer, static_cast<std::int64_t>(value));
  }
  bool number_float(number_float_t value, const string_t&) override {
    Add(Kind::Real)->real = value;
    return true;
  }
  bool string(string_t& value) override {
    Add(Kind::Text)->text = std::move(value);
    return true;
  }
  bool binary(binary_t&) override { return false; }
  bool key(string_t& value) override {
    // A key comes before its value and waits here for the next Add. Keys inside a nested table may
    // overwrite it, since the table's own node has been made by then.
    key_ = std::move(value);
    return true;
  }
  bool start_object(std::size_t) override { return Open(Kind::Table); }
  bool start_array(std::size_t) override { return Open(Kind::List); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
    result().Fail("not valid JSON at byte " + std::to_string(position));
  }

 private:
  Node* Add(Kind kind) {
    if (++values_ > kMaxValues) result().Fail("too many values");
    // With no container open, the value is the document itself and fills the root.
    std::shared_ptr<Node> node = root_;
    if (!open_.empty()) {
      Node& parent = *open_.back();
      node = parent.kind == Kind::Table ? parent.NewMember(key_) : parent.NewElement(parent.children.size());
      parent.children.push_back(node);
    }
    node->kind = kind;
    return node.get();
  }

  bool AddWhole(Kind kind, std::int64_t value) {
    Add(kind)->integer = value;
    return true;
  }

  bool Open(Kind kind) {
    // The 64th nested container still opens; the 65th fails.
    if (open_.size() == kMaxNesting) result().Fail("nested too deeply");
    open_.push_back(Add(kind));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  std::shared_ptr<Node> root_ = std::make_shared<Node>();
  // These pointers stay valid because the root, or the `children` of a parent, owns each node;
  // growing that vector moves the shared pointers, not the nodes.
  std::vector<Node*> open_;
  std::string key_;
  std::size_t values_ = 0;
};

// Bytes that are not valid UTF-8 are replaced, where the library's default would throw.
std::string Quoted(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

// An empty `items` can mean "first item" because no written item is empty: even an empty text is
// two quotes.
void Append(std::string& items, const std::string& item) { items += items.empty() ? item : "," + item; }

}  // namespace

DataValue ParseJson(std::string_view text, std::string_view source) {
  TreeBuilder builder(source);
  // A syntax error leaves by the exception from parse_error, so the returned flag is not needed
  // for it.
  Json::sax_parse(text, &builder);
  return builder.result();
}

std::string ToJson(const DataValue& value) {
  std::string items;
  switch (value.kind()) {
    case Kind::Absent:
      return "null";
    case Kind::Bool:
      return value.Bool() ? "true" : "false";
    case Kind::Integer:
      return std::to_string(value.Int64());
    case Kind::Real:
      // The library writes infinities and NaN as null, since JSON has no form for them.
      return Json(value.Double()).dump();
    case Kind::Text:
      return Quoted(value.Text());
    case Kind::List:
      for (const DataValue& item : value.Items()) Append(items, ToJson(item));
      return "[" + items + "]";
    case Kind::Table:
      for (const DataValue& item : value.Items()) Append(items, Quoted(item.key()) + ":" + ToJson(item));
      break;
  }
  return "{" + items + "}";
}

std::string JsonObjectOf(const Dictionary<std::string, std::string>& members) {
  std::string items;
  for (const auto& [key, text] : members) Append(items, Quoted(key) + ":" + Quoted(text));
  return "{" + items + "}";
}

}  // namespace Kolvane
