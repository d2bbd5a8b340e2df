#include "platform/base/enums.h"

#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace Kolvane {

EnumTable::EnumTable(EnumSource source) : typeName_(source.typeName) {
  int next = 0;
  for (const std::string& declaration : Split(source.members, ',')) {
    const std::vector<std::string> sides = Split(declaration, '=');
    std::string_view name = Trim(sides.front());
    if (name.empty()) continue;
    if (name.ends_with('_')) name.remove_suffix(1);
    if (sides.size() > 1) next = ParseInt(sides.back());
    members_.push_back({std::string(name), next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  for (const Member& member : members_) {
    if (member.value == value) return member.name;
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  for (const Member& member : members_) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

int EnumTable::RequireValueOf(std::string_view name) const {
  if (const std::optional<int> value = ValueOf(name)) return *value;
  std::vector<std::string> names;
  for (const Member& member : members_) names.push_back(member.name);
  throw FormatError(Format("\"{0}\" is not one of {1}: {2}.", name, typeName_, Join(names, ", ")));
}

}  // namespace Kolvane
