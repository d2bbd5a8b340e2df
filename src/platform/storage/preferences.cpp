/*
 * Keeps typed values in a sorted map in memory and mirrors the map to one text file in the data
 * folder. Load fills the map line by line, the getters and setters work on the map alone, and Save
 * writes the whole map out again once something has changed. A setter marks the change and a Save
 * that succeeds clears the mark. Save writes nothing before the first Load, nor after one that
 * found the file out of reach.
 */
#include "platform/storage/preferences.h"

#include <charconv>
#include <map>
#include <optional>
#include <utility>
#include <variant>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"

// The file has one line a value: a letter for the type, the key and the value, parted by tabs.
namespace Kolvane::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;

constexpr std::string_view kFileName = "preferences.txt";

// The transparent comparison lets a key be looked up by string_view without building a string.
std::map<std::string, Value, std::less<>> values;
// While this is false Save leaves the file alone, so values set before Load cannot replace those
// of the last run.
bool loaded = false;
bool changed = false;
// A save is tried again every few seconds while it fails, as in a folder that may only be read: it is told once.
bool failing = false;
// The file is there but could not be read: it may hold every value the player has, so nothing is written over it.
bool unread = false;

// T comes from the fallback, so it must be exactly one of the types in Value. A missing key and a
// value of another type both end as a null pointer, and so as the fallback.
template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
  const auto [entry, added] = values.try_emplace(std::string(key), value);
  // A new entry already equals the value, so only `added` shows that change. Setting an equal
  // value again marks nothing and costs no write; a change of type counts as a change.
  changed = changed || added || entry->second != value;
  entry->second = std::move(value);
}

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Tabs and newlines part the file, so none may stay raw within a key or value: a tab becomes a
    // backslash and a t, and a backslash is doubled.
    if (c == '\\' || c == '\t' || c == '\n') escaped += '\\';
    escaped += c == '\t' ? 't' : c == '\n' ? 'n' : c;
  }
  return escaped;
}

std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // The index moves on to the escaped character. A backslash at the very end has none after it
    // and is kept as it is.
    if (c == '\\' && ++i < text.size()) c = text[i] == 't' ? '\t' : text[i] == 'n' ? '\n' : text[i];
    plain += c;
  }
  return plain;
}

std::string LineOf(const std::string& key, const Value& value) {
  const std::string middle = "\t" + Escape(key) + "\t";
  if (const int* whole = std::get_if<int>(&value)) return "i" + middle + std::to_string(*whole);
  if (const float* real = std::get_if<float>(&value)) {
    // to_chars writes the shortest digits that read back as the same float, in any locale. It adds
    // no closing zero, so the end is taken from its result.
    char digits[32];
    return "f" + middle + std::string(digits, std::to_chars(digits, std::end(digits), *real).ptr);
  }
  return "s" + middle + Escape(std::get<std::string>(value));
}

template <class T>
std::optional<Value> NumberIn(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text: 12x is refused, as is one out of range.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

bool ReadLine(std::string_view line) {
  // With i, tab, lives, tab, 3 the second tab is at 7, so the key is the 5 characters from 2 and
  // the value starts at 8. A line too short gives npos, which is tested before line[1] is read.
  const std::size_t keyEnd = line.find('\t', 2);
  if (keyEnd == std::string_view::npos || line[1] != '\t') return false;
  const std::string_view text = line.substr(keyEnd + 1);
  std::optional<Value> value;
  if (line[0] == 'i') value = NumberIn<int>(text);
  if (line[0] == 'f') value = NumberIn<float>(text);
  if (line[0] == 's') value = Unescape(text);
  // Goes past Set, so that loading does not count as a change. Of lines with the same key the last
  // wins.
  if (value) values[Unescape(line.substr(2, keyEnd - 2))] = *value;
  return value.has_value();
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return values.contains(key); }

void DeleteKey(std::string_view key) {
  if (values.erase(std::string(key)) > 0) changed = true;
}

void DeleteAll() {
  values.clear();
  changed = true;
}

bool Save() {
  if (unread) return false;
  if (!loaded || !changed) return loaded;
  std::string text;
  for (const auto& [key, value] : values) text += LineOf(key, value) + "\n";
  try {
    Files::Write(kFileName, text);
    // Reached only when the write did not throw; after a failure `changed` stays set and the next
    // Save tries again.
    changed = failing = false;
    return true;
  } catch (const FileError& error) {
    if (!std::exchange(failing, true)) Log::Error("The preferences were not saved. {0}", error.what());
    return false;
  }
}

void Load() {
  values.clear();
  loaded = true;
  changed = unread = false;
  if (!Files::Exists(kFileName)) return;
  bool whole = true;
  try {
    for (const std::string& line : Split(Files::Read(kFileName), '\n')) {
      if (line.empty() || ReadLine(line)) continue;
      Log::Warning("A damaged line of the preferences was skipped.");
      whole = false;
    }
  } catch (const std::exception& error) {
    // The map is still empty here, and `unread` holds Save back until another Load clears it.
    if ((unread = Files::KeepIfUnread(kFileName, error))) return;
    Log::Warning("The preferences could not be read: {0}", error.what());
    whole = false;
  }
  // The next save would write over what could not be read, so it is kept beside them for whoever wants it back.
  if (!whole) {
    Guard("Setting the damaged preferences aside",
          [] { Log::Error("The preferences were damaged, and were set aside as {0}.", Files::SetAside(kFileName)); });
  }
}

std::optional<std::string> unreadFile() { return unread ? std::optional<std::string>(kFileName) : std::nullopt; }

}  // namespace Kolvane::Preferences
