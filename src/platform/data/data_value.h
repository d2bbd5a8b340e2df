#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/enums.h"
#include "platform/base/errors.h"

namespace Kolvane {

// A mistake in a TOML or JSON document: "data/offers.toml:12: offer[3].price: expected a whole number".
class DataError : public Error {
 public:
  using Error::Error;
};

// A read-only value of a TOML or JSON document, cheap to copy. Asking for a key that is not there gives an absent
// value, which is false, has no items, and fails on every read that has no fallback. Every failure is a DataError.
//
//   for (const DataValue& offer : LoadToml("data/offers.toml")["offer"].Items()) {
//     offer.AllowOnly({"name", "price", "currency"});
//     offers.push_back({offer["name"].Text(), offer["price"].Int(100), offer["currency"].Enum<Currency>()});
//   }
class DataValue {
 public:
  enum class Kind { Absent, Bool, Integer, Real, Text, List, Table };  // JSON's null is Absent
  struct Node;

  DataValue();
  explicit DataValue(std::shared_ptr<const Node> node);

  Kind kind() const;
  explicit operator bool() const { return kind() != Kind::Absent; }
  bool IsList() const { return kind() == Kind::List; }
  bool IsTable() const { return kind() == Kind::Table; }
  bool IsText() const { return kind() == Kind::Text; }

  DataValue operator[](std::string_view key) const;
  DataValue At(std::size_t index) const;
  // The elements of a list or the values of a table, in the document's order.
  std::vector<DataValue> Items() const;
  std::size_t size() const;
  // The key under which this value stands in its table.
  const std::string& key() const;

  bool Bool() const;
  int Int() const;
  std::int64_t Int64() const;
  double Double() const;  // whole numbers too
  float Float() const { return static_cast<float>(Double()); }
  std::string Text() const;
  template <class E>
  E Enum() const {
    return NamedValue<E>(Text());
  }
  template <class E>
  E KeyAsEnum() const {
    return NamedValue<E>(key());
  }

  // The fallback stands in for an absent value, not for one of the wrong kind.
  bool Bool(bool fallback) const { return *this ? Bool() : fallback; }
  int Int(int fallback) const { return *this ? Int() : fallback; }
  double Double(double fallback) const { return *this ? Double() : fallback; }
  float Float(float fallback) const { return *this ? Float() : fallback; }
  std::string Text(std::string_view fallback) const { return *this ? Text() : std::string(fallback); }
  template <class E>
  E Enum(E fallback) const {
    return *this ? Enum<E>() : fallback;
  }

  // Empty for an absent value.
  std::vector<int> Ints() const;
  std::vector<float> Floats() const;
  std::vector<double> Doubles() const;
  std::vector<std::string> Texts() const;

  // A text as it stands, nothing for an absent value, anything else as JSON.
  std::string TextForm() const;
  // "data/offers.toml:12: offer[3].price"
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view problem) const;
  // Fails on any other key, which catches misspellings.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

 private:
  template <class E>
  E NamedValue(const std::string& name) const {
    if (std::optional<E> value = TryParseEnum<E>(name)) return *value;
    Fail("unknown name \"" + name + "\"");
  }

  std::shared_ptr<const Node> node_;
};

// `assetPath` is relative to assets/ and has its extension. Each file is parsed once.
DataValue LoadToml(std::string_view assetPath);
// `source` names the document in errors.
DataValue ParseToml(std::string_view text, std::string_view source);
DataValue ParseJson(std::string_view text, std::string_view source = "JSON");

}  // namespace Kolvane
