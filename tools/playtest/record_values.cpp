/*
 * Flattens a saved record into a map from paths to text, and compares two such maps. Collect
 * branches on the kind of a value: primitives, enumerations and texts are written at once, while
 * records, pointers and containers go to helpers that call back with a longer path. They all fill
 * the one map that ValuesOf returns. Differences works on the maps alone, so the record may have
 * changed or gone by then.
 */
#include "playtest/record_values.h"

#include <cstring>

#include "platform/base/format.h"
#include "platform/serialization/message.h"
#include "platform/serialization/record_registry.h"

namespace Kolvane {
namespace {

using Kind = SavedType::Kind;

// Declared ahead, since the helpers and Collect call one another.
void Collect(SavedValue value, const std::string& path, RecordValues& values);

std::string NumberText(Primitive primitive, const void* address) {
  if (primitive == Primitive::Single) return ToText(*static_cast<const float*>(address));
  if (primitive == Primitive::Double) return ToText(*static_cast<const double*>(address));
  // Read as signed, so that -1 does not come out as 4294967295.
  if (primitive == Primitive::Int32) {
    int32_t number = 0;
    std::memcpy(&number, address, sizeof number);
    return std::to_string(number);
  }
  // Only the primitive's own width is copied, and the bytes beyond it stay zero. This counts on
  // the low byte coming first in memory.
  uint64_t bits = 0;
  std::memcpy(&bits, address, Nrbf::WidthOf(primitive));
  return std::to_string(bits);
}

void CollectFields(void* record, const std::type_info& id, const std::string& path, RecordValues& values) {
  const RecordType& type = RecordRegistry::Get(id);
  FieldList list;
  type.listFields(record, list);
  // The type's name is a value of its own, so that swapping one derived type for another shows
  // even when their fields agree.
  if (type.base) values[path] = type.name;
  for (const FieldList::Field& field : list.fields())
    Collect(field.value, (path.empty() ? "" : path + ".") + std::string(field.name), values);
}

void CollectTarget(SavedValue pointer, const std::string& path, RecordValues& values) {
  const SavedType::Target target = pointer.type->target(pointer.address);
  // A null pointer leaves no entry, so setting it later is reported as a change from "nothing".
  if (!target.object) return;
  if (pointer.type->element->kind == Kind::Record) return CollectFields(target.object, *target.type, path, values);
  Collect({pointer.type->element, target.object}, path, values);
}

void CollectElements(SavedValue container, const std::string& path, RecordValues& values) {
  const SavedType& type = *container.type;
  if (type.bits) {
    // All the bits share one path, as in "101", so that a change among them gives one line. An
    // empty container adds no entry.
    for (const bool bit : *type.bits(container.address)) values[path] += bit ? '1' : '0';
    return;
  }
  std::vector<SavedType::Slot> slots;
  type.listSlots(container.address, slots);
  for (size_t index = 0; index < slots.size(); ++index) {
    // An optional's value keeps the path of the optional itself. Otherwise the second slot of "a"
    // is "a[1]", and its key, if it has one, "a[1].key".
    const std::string place = type.kind == Kind::Optional ? path : path + "[" + std::to_string(index) + "]";
    if (slots[index].key) Collect({type.key, slots[index].key}, place + ".key", values);
    Collect({type.element, slots[index].value}, place, values);
  }
}

void Collect(SavedValue value, const std::string& path, RecordValues& values) {
  switch (value.type->kind) {
    case Kind::Primitive:
    case Kind::Enumeration:
      values[path] = NumberText(value.type->primitive, value.address);
      return;
    case Kind::Text:
      values[path] = *static_cast<const std::string*>(value.address);
      return;
    case Kind::Record:
      return CollectFields(value.address, *value.type->id, path, values);
    case Kind::Shared:
      return CollectTarget(value, path, values);
    default:
      return CollectElements(value, path, values);
  }
}

}  // namespace

RecordValues ValuesOf(SavedValue record) {
  RecordValues values;
  Collect(record, "", values);
  return values;
}

std::vector<std::string> Differences(const RecordValues& before, const RecordValues& after) {
  std::vector<std::string> lines;
  // This pass reports what changed or went, the next only what is new, so no path comes twice.
  // Elements are matched by index: inserting one in the middle of a list can make all the later
  // ones differ.
  for (const auto& [path, value] : before) {
    const auto other = after.find(path);
    if (other != after.end() && other->second == value) continue;
    lines.push_back(Format("{0}: {1} -> {2}", path, value, other == after.end() ? "nothing" : other->second));
  }
  for (const auto& [path, value] : after) {
    if (!before.contains(path)) lines.push_back(Format("{0}: nothing -> {1}", path, value));
  }
  return lines;
}

}  // namespace Kolvane
