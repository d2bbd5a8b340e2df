/*
 * Keeps the registered record types in one vector, with two maps from saved name and from C++ type
 * to a place in it, and the saved names of enumerations beside them. Registration has to come
 * before the lookups that depend on it. The maps store indices and not pointers, since the vector
 * moves its records when it grows.
 */
#include "platform/serialization/record_registry.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/base/errors.h"
#include "platform/base/strings.h"

namespace Kolvane {
namespace {

struct Registry {
  std::vector<RecordType> records;
  std::map<std::string_view, std::size_t> byName;
  // Hashed, since on ARM the standard library orders the types of anonymous namespaces inconsistently.
  std::unordered_map<std::type_index, std::size_t> byId;
  std::unordered_map<std::type_index, std::string> enumNames;
};

// Created on first use, so registration may run from static initialisers in any order.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// A nested type is "Outer+Inner".
std::string BareName(const std::type_info& id) { return Replace(TypeName(id), "::", "+"); }

}  // namespace

void FieldList::Add(std::string_view names, std::initializer_list<SavedValue> values) {
  for (const SavedValue& value : values) {
    // Takes "sec, mode_" apart as "sec" and "mode", one name for each value, so there must be at
    // least as many names as values. The pieces point into the caller's text.
    names.remove_prefix(names.find_first_not_of(", "));
    std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    if (name.ends_with('_')) name.remove_suffix(1);
    fields_.push_back({name, value});
  }
}

void RecordType::Add(const RecordType& type) {
  Registry& registry = TheRegistry();
  // emplace keeps the first record when a name or a type is added twice.
  registry.byName.emplace(type.name, registry.records.size());
  registry.byId.emplace(*type.id, registry.records.size());
  registry.records.push_back(type);
}

void RegisterEnumName(const std::type_info& id, const char* savedName) { TheRegistry().enumNames[id] = savedName; }

const std::vector<RecordType>& RecordRegistry::All() { return TheRegistry().records; }

const RecordType* RecordRegistry::Find(std::string_view savedName) {
  const Registry& registry = TheRegistry();
  auto found = registry.byName.find(savedName);
  return found == registry.byName.end() ? nullptr : &registry.records[found->second];
}

const RecordType& RecordRegistry::Get(const std::type_info& id) {
  const Registry& registry = TheRegistry();
  auto found = registry.byId.find(id);
  if (found == registry.byId.end()) throw SerializationError(BareName(id) + " has no field list");
  return registry.records[found->second];
}

std::string RecordRegistry::EnumName(const std::type_info& id) {
  auto [entry, added] = TheRegistry().enumNames.try_emplace(id);
  if (added) entry->second = BareName(id);
  return entry->second;
}

}  // namespace Kolvane
