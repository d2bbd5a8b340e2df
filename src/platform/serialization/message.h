#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "platform/serialization/saved_type.h"

// An [MS-NRBF] message as it stands in the bytes, before any of it is matched with a C++ type.

namespace Kolvane::Nrbf {

enum class Code : std::uint8_t {
  Header = 0,
  ClassSeenBefore = 1,
  SystemClass = 4,
  Class = 5,
  String = 6,
  AnyArray = 7,
  BoxedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  NullRun = 13,
  LongNullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class MemberKind : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class ArrayShape : std::uint8_t { Plain, Jagged, Rectangular };

// The number of bytes of a raw value; 0 for those whose length varies.
std::size_t WidthOf(Primitive primitive);

// A member or an element: a primitive, an object, or neither (null).
struct Value {
  bool isNull() const { return primitive == Primitive::None && objectId == 0; }

  std::uint64_t bits = 0;
  std::int32_t objectId = 0;
  Primitive primitive = Primitive::None;
};

struct ClassLayout {
  std::string_view name;
  std::map<std::string_view, std::size_t> memberIndices;
  std::vector<Primitive> rawMembers;  // None for a member that is a record
};

struct Object {
  enum class Kind { String, Class, Array };

  // Null when the object has no such member.
  const Value* Member(std::string_view name) const;

  Kind kind = Kind::Class;
  std::string_view text;
  const ClassLayout* layout = nullptr;
  std::vector<Value> values;
};

// Its texts point into the bytes that it was parsed from.
struct Message {
  std::int32_t rootId = 0;
  std::map<std::int32_t, Object> objects;
  std::deque<ClassLayout> layouts;
};

// Time, memory and depth stay in proportion to the number of bytes, whatever those claim.
Message Parse(std::string_view bytes);

}  // namespace Kolvane::Nrbf
