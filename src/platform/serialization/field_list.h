#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/serialization/saved_type.h"

// Names a record's saved type and fields, once, for both reading and writing. Include this in .cpp files only, and use
// the macros inside namespace Kolvane. A field may be:
//
//   bool, an integer, float, double, std::string, an enumeration
//   another record, by value
//   Shared<T>            may be absent, may hold a subclass, and stays one object however many fields hold it
//   std::optional<T>     a text, list or value that may be absent
//   std::vector<T>       a list
//   std::array<T, N>, Array<T>
//   Dictionary<K, V>
//
// A field is saved under its C++ name without a trailing underscore. Reading starts from a default-constructed record,
// so a field that a file lacks keeps its default; the default constructor must not touch anything else.

// KOLVANE_FIELDS(PolicyDataClass, "Kolvane.Policies.PolicyDataClass", policies, slots)
#define KOLVANE_FIELDS(Type, savedName, ...)                                            \
  void Type::ListFields(FieldList& fields) { fields.Add(#__VA_ARGS__, {__VA_ARGS__}); } \
  KOLVANE_REGISTER(RecordType::Register<Type, void>(savedName))

// A subclass lists only the fields that it adds. Its base needs a virtual destructor and a field list of its own, which
// may be empty.
#define KOLVANE_SUBCLASS_FIELDS(Type, Base, savedName, ...) \
  void Type::ListFields(FieldList& fields) {                \
    fields.Add(#__VA_ARGS__, {__VA_ARGS__});                \
    Base::ListFields(fields);                               \
  }                                                         \
  KOLVANE_SUBCLASS(Type, Base, savedName)

// A subclass that adds no fields, and so declares no ListFields.
#define KOLVANE_SUBCLASS(Type, Base, savedName) KOLVANE_REGISTER(RecordType::Register<Type, Base>(savedName))

// An enumeration is saved under its bare C++ name, unless this gives it a dotted or nested one.
#define KOLVANE_SAVED_ENUM(Type, savedName) KOLVANE_REGISTER(RegisterEnumName(typeid(Type), savedName))

#define KOLVANE_REGISTER(...) \
  [[maybe_unused]] static const bool KOLVANE_REGISTRATION_NAME(__COUNTER__) = (__VA_ARGS__, true);
#define KOLVANE_REGISTRATION_NAME(number) KOLVANE_REGISTRATION_PASTE(number)
#define KOLVANE_REGISTRATION_PASTE(number) kSavedTypeRegistration##number

namespace Kolvane {

// The fields of one record object, in their saved order.
class FieldList {
 public:
  struct Field {
    std::string_view name;
    SavedValue value;
  };

  // `names` is a literal with one comma-separated name for each value.
  void Add(std::string_view names, std::initializer_list<SavedValue> values);
  const std::vector<Field>& fields() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

// A class that may appear in a saved file. The reader builds no others.
struct RecordType {
  const char* name;
  const std::type_info* id;
  void (*listFields)(void* object, FieldList& fields);
  std::shared_ptr<void> (*create)() = nullptr;  // null for an abstract class
  const std::type_info* base = nullptr;
  void* (*toBase)(void* object) = nullptr;

  template <class T, class Base>
  static void Register(const char* savedName) {
    RecordType type{savedName, &typeid(T),
                    [](void* object, FieldList& fields) { static_cast<T*>(object)->ListFields(fields); }};
    if constexpr (!std::is_abstract_v<T>) type.create = [] { return std::shared_ptr<void>(new T()); };
    if constexpr (!std::is_void_v<Base>) {
      static_assert(std::has_virtual_destructor_v<Base>, "The base of a saved subclass needs a virtual destructor");
      type.base = &typeid(Base);
      type.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    }
    Add(type);
  }

 private:
  static void Add(const RecordType& type);
};

void RegisterEnumName(const std::type_info& id, const char* savedName);

}  // namespace Kolvane
