#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares an `enum class` that knows its names: KOLVANE_ENUM(Fruit, Apple, Pear = 5, Plum);
// A given value must be a decimal literal.
#define KOLVANE_ENUM(Name, ...)          \
  enum class Name : int { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr ::Kolvane::EnumSource DescribeEnum(Name) { return {#Name, #__VA_ARGS__}; }

// The same inside a class.
#define KOLVANE_NESTED_ENUM(Name, ...)   \
  enum class Name : int { __VA_ARGS__ }; \
  friend constexpr ::Kolvane::EnumSource DescribeEnum(Name) { return {#Name, #__VA_ARGS__}; }

namespace Kolvane {

struct EnumSource {
  const char* typeName;
  const char* members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  DescribeEnum(value);
};

// The members of one enumeration, in declared order. A trailing underscore is not part of a name.
class EnumTable {
 public:
  struct Member {
    std::string name;
    int value;
  };

  explicit EnumTable(EnumSource source);

  const std::vector<Member>& members() const { return members_; }
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;
  int RequireValueOf(std::string_view name) const;

 private:
  const char* typeName_;
  std::vector<Member> members_;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
  static const EnumTable table(DescribeEnum(E{}));
  return table;
}

// The member's name, or the number of a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTableOf<E>().ValueOf(name);
  return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

// Throws a `FormatError` that lists the members.
template <NamedEnum E>
E ParseEnum(std::string_view name) {
  return static_cast<E>(EnumTableOf<E>().RequireValueOf(name));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Member& member : EnumTableOf<E>().members()) values.push_back(static_cast<E>(member.value));
  return values;
}

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) { return static_cast<int>(value); }

}  // namespace Kolvane
