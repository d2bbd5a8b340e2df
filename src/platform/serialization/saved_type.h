/*
 * Builds at compile time, for each C++ type that can be saved, one constant that tells its kind
 * and holds plain functions for reaching into a value through a void pointer. SavedAs picks the
 * constant by type, and containers and pointers link to those of what they hold. A SavedValue
 * pairs such a constant with an address; the reader then calls resize before listSlots, or assign,
 * while the writer calls listSlots or target.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/base/dictionary.h"
#include "platform/base/shared.h"
#include "platform/serialization/record.h"

// Describes C++ types to the reader and the writer, so that those two are ordinary functions compiled once.

namespace Kolvane {

// The values are the format's own codes.
enum class Primitive : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

struct SavedType {
  enum class Kind { Primitive, Enumeration, Text, Record, Optional, Shared, List, Array, Dictionary };

  // An element of a container; only a dictionary's have keys.
  struct Slot {
    void* key;
    void* value;
  };
  // The whole object behind a pointer, which may be of a subclass.
  struct Target {
    void* object;
    const std::type_info* type;
  };

  Kind kind;
  Primitive primitive = Primitive::None;  // Primitive; the width of an Enumeration
  const std::type_info* id = nullptr;     // Enumeration, Record
  const SavedType* element = nullptr;     // what is held; a Dictionary's value
  const SavedType* key = nullptr;         // Dictionary

  // Optional, List, Array, Dictionary. `resize` empties the container first; a fixed array ignores it.
  void (*resize)(void* container, std::size_t count) = nullptr;
  void (*listSlots)(void* container, std::vector<Slot>& slots) = nullptr;
  // In place of the two above for a vector of bool, whose elements have no addresses.
  std::vector<bool>* (*bits)(void* container) = nullptr;

  // Shared. `create` is set only when the target is not a record.
  Target (*target)(void* pointer) = nullptr;
  // The pointer must already be at the T within the object, as the cast back from void checks
  // nothing.
  void (*assign)(void* pointer, const std::shared_ptr<void>& object) = nullptr;
  std::shared_ptr<void> (*create)() = nullptr;
};

template <class T>
struct SavedAs;

namespace SavedTypes {

template <class T>
constexpr Primitive PrimitiveOf() {
  // First, because a bool would otherwise pass for an unsigned byte.
  if (std::is_same_v<T, bool>) return Primitive::Boolean;
  if (std::is_floating_point_v<T>) return sizeof(T) == 4 ? Primitive::Single : Primitive::Double;
  // Integers go by size and sign alone, so a char16_t becomes UInt16 and never Char.
  constexpr bool kSigned = std::is_signed_v<T>;
  if (sizeof(T) == 1) return kSigned ? Primitive::SByte : Primitive::Byte;
  if (sizeof(T) == 2) return kSigned ? Primitive::Int16 : Primitive::UInt16;
  if (sizeof(T) == 4) return kSigned ? Primitive::Int32 : Primitive::UInt32;
  return kSigned ? Primitive::Int64 : Primitive::UInt64;
}

template <class T>
constexpr SavedType Plain() {
  if constexpr (std::is_enum_v<T>) {
    return {
        .kind = SavedType::Kind::Enumeration, .primitive = PrimitiveOf<std::underlying_type_t<T>>(), .id = &typeid(T)};
  } else if constexpr (std::is_arithmetic_v<T>) {
    return {.kind = SavedType::Kind::Primitive, .primitive = PrimitiveOf<T>()};
  } else {
    static_assert(
        requires { &T::ListFields; }, "Not a type that can be saved: see field_list.h");
    // The fields are not part of the description but are looked up by id, so a class may hold
    // pointers to its own type.
    return {.kind = SavedType::Kind::Record, .id = &typeid(T)};
  }
}

template <class Container>
void Resize(void* address, std::size_t count) {
  // Emptied first, so that every element starts at its default and none keeps an old value. A
  // std::array has no clear() and is left alone.
  if constexpr (requires(Container container) { container.clear(); }) {
    static_cast<Container*>(address)->clear();
    static_cast<Container*>(address)->resize(count);
  }
}

template <class Container>
void ListElements(void* address, std::vector<SavedType::Slot>& slots) {
  for (auto& element : *static_cast<Container*>(address)) slots.push_back({nullptr, &element});
}

template <class Container, class T>
constexpr SavedType Sequence(SavedType::Kind kind) {
  SavedType type{.kind = kind, .element = &SavedAs<T>::kType};
  // True for a vector of bool and for an Array of bool, which derives from it. A std::array of
  // bool has real elements and takes the other branch.
  if constexpr (std::is_base_of_v<std::vector<bool>, Container>) {
    type.bits = [](void* address) -> std::vector<bool>* { return static_cast<Container*>(address); };
  } else {
    type.resize = &Resize<Container>;
    type.listSlots = &ListElements<Container>;
  }
  return type;
}

template <class T>
constexpr SavedType Optional() {
  return {.kind = SavedType::Kind::Optional,
          .element = &SavedAs<T>::kType,
          .resize =
              [](void* address, std::size_t count) {
                // Acts as a container of at most one element: a count of 1 makes a default value
                // for the reader to fill, and 0 leaves it empty.
                auto& optional = *static_cast<std::optional<T>*>(address);
                optional.reset();
                if (count > 0) optional.emplace();
              },
          .listSlots =
              [](void* address, std::vector<SavedType::Slot>& slots) {
                if (auto& optional = *static_cast<std::optional<T>*>(address)) slots.push_back({nullptr, &*optional});
              }};
}

template <class Key, class Value>
constexpr SavedType Table() {
  return {.kind = SavedType::Kind::Dictionary,
          .element = &SavedAs<Value>::kType,
          .key = &SavedAs<Key>::kType,
          .resize =
              [](void* address, std::size_t count) {
                auto& table = *static_cast<Dictionary<Key, Value>*>(address);
                table.clear();
                while (table.size() < count) table.AddBlank();
              },
          .listSlots =
              [](void* address, std::vector<SavedType::Slot>& slots) {
                for (auto& entry : *static_cast<Dictionary<Key, Value>*>(address)) {
                  // The key is written in place through its address, after the entry is already in
                  // the table.
                  slots.push_back({&entry.first, &entry.second});
                }
              }};
}

template <class T>
constexpr SavedType Pointer() {
  SavedType type{.kind = SavedType::Kind::Shared, .element = &SavedAs<T>::kType};
  type.target = [](void* address) -> SavedType::Target {
    T* object = static_cast<Shared<T>*>(address)->Get();
    // With several bases, pointers to one object may differ; dynamic_cast to void* gives the
    // address of the whole, so the writer sees one object. A null pointer passes on to the return
    // below, where its null object marks it absent.
    if constexpr (std::is_polymorphic_v<T>) {
      if (object) return {dynamic_cast<void*>(object), &typeid(*object)};
    }
    return {object, &typeid(T)};
  };
  type.assign = [](void* address, const std::shared_ptr<void>& object) {
    *static_cast<Shared<T>*>(address) = Shared<T>(std::static_pointer_cast<T>(object));
  };
  // For a record the reader needs the class named in the message, which may be a subclass, so no
  // maker is given here.
  if constexpr (SavedAs<T>::kType.kind != SavedType::Kind::Record) {
    type.create = [] { return std::shared_ptr<void>(new T()); };
  }
  return type;
}

}  // namespace SavedTypes

// The address of kType serves as the identity of a type in the reader's AddressAs, so each type
// must keep a single description.
template <class T>
struct SavedAs {
  static constexpr SavedType kType = SavedTypes::Plain<T>();
};
template <>
struct SavedAs<std::string> {
  static constexpr SavedType kType{.kind = SavedType::Kind::Text};
};
template <class T>
struct SavedAs<std::vector<T>> {
  static constexpr SavedType kType = SavedTypes::Sequence<std::vector<T>, T>(SavedType::Kind::List);
};
template <class T>
struct SavedAs<Array<T>> {
  static constexpr SavedType kType = SavedTypes::Sequence<Array<T>, T>(SavedType::Kind::Array);
};
template <class T, std::size_t N>
struct SavedAs<std::array<T, N>> {
  static constexpr SavedType kType = SavedTypes::Sequence<std::array<T, N>, T>(SavedType::Kind::Array);
};
template <class T>
struct SavedAs<std::optional<T>> {
  static constexpr SavedType kType = SavedTypes::Optional<T>();
};
template <class Key, class Value>
struct SavedAs<Dictionary<Key, Value>> {
  static constexpr SavedType kType = SavedTypes::Table<Key, Value>();
};
template <class T>
struct SavedAs<Shared<T>> {
  static constexpr SavedType kType = SavedTypes::Pointer<T>();
};

// A value somewhere in memory, with the description of its type.
struct SavedValue {
  // Left implicit so that a variable can be passed straight to Read. The constraint matters when a
  // SavedValue that is not const is copied: this template would match better than the copy
  // constructor and describe the SavedValue itself.
  template <class T>
  requires(!std::is_same_v<std::remove_const_t<T>, SavedValue>) SavedValue(T& value)
      : type(&SavedAs<T>::kType), address(&value) {}
  SavedValue(const SavedType* valueType, void* valueAddress) : type(valueType), address(valueAddress) {}

  const SavedType* type;
  void* address;
};

}  // namespace Kolvane
