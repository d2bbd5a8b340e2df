/*
 * Gives the helpers for rows, direct children and texts that need no map. They keep no state of
 * their own. The child lookups filter a copy of the parent's list, so the parent keeps all its
 * children.
 */
#include "core/api/extension_methods.h"

#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/game_object.h"

namespace Kolvane::Extension_Methods {

void ThrowSeveralMatches() { throw InvalidOperationError("More than one element matches."); }

int GetJaggedColumnLength(const std::vector<std::vector<bool>>& jaggedArray, int columnIndex) {
  // Counts rows wherever they lie, so a short row in between does not end the count: rows of 3, 1
  // and 3 entries give 2 for column 1.
  return static_cast<int>(
      std::ranges::count_if(jaggedArray, [=](const auto& row) { return Count(row) > columnIndex; }));
}

std::vector<Ref<GameObject>> GetChildren(const GameObject& parent) { return parent.Children(); }

Ref<GameObject> GetChildWithName(const GameObject& parent, std::string_view objectName) {
  const std::vector<Ref<GameObject>> named = GetChildrenWithName(parent, objectName);
  if (!named.empty()) return named.front();
  Log::Warning("Child not present.");
  return nullptr;
}

std::vector<Ref<GameObject>> GetChildrenWithName(const GameObject& parent, std::string_view objectName) {
  std::vector<Ref<GameObject>> children = parent.Children();
  std::erase_if(children, [&](const Ref<GameObject>& child) { return child->name() != objectName; });
  return children;
}

std::vector<Ref<GameObject>> GetChildrenWithTag(const GameObject& parent, std::string_view tagName) {
  std::vector<Ref<GameObject>> children = parent.Children();
  std::erase_if(children, [&](const Ref<GameObject>& child) { return child->tag() != tagName; });
  return children;
}

// A negative number brings its own minus, so only the plus is added here: -0.05 gives "-5.00%".
std::string percentageDescription(double value) { return Format("{0}{1:0.00}%", value >= 0 ? "+" : "", value * 100); }

std::string tokenDescription(double value) { return SignedText(value); }

std::string timeDescription(int seconds) {
  const int rest = seconds % 60;
  // The zero keeps two digits after the colon: 65 gives "1:05".
  return Format("{0}:{1}{2}", seconds / 60, rest <= 9 ? "0" : "", rest);
}

std::string CapitalizeAll(std::string_view str) { return ToUpper(str); }

std::string Truncate(std::string_view str, int length) {
  if (length < 0) throw ArgumentError("Length must be >= 0");
  size_t end = 0;
  for (; end < str.size(); ++end) {
    // The text is UTF-8, where a byte of the form 10xxxxxx continues a character and costs nothing
    // here. A byte of the form 11110xxx begins a character of four bytes, which is two units in
    // UTF-16. With length 2, an "a" leaves 1 and such a character after it would leave -1, so the
    // cut comes before it.
    const bool beginsCharacter = (str[end] & 0xc0) != 0x80;
    const bool takesTwoUnits = (str[end] & 0xf8) == 0xf0;
    if (beginsCharacter && (length -= takesTwoUnits ? 2 : 1) < 0) break;
  }
  return std::string(str.substr(0, end));
}

}  // namespace Kolvane::Extension_Methods
