/*
 * Takes a program's arguments out of a list, one reader at a time, until nothing should be left.
 * The option readers all rest on TakeValues, which finds an option anywhere in the list, checks
 * its values and removes both. Finish belongs at the end, since it refuses whatever the others
 * left.
 */
#include "platform/host/command_line.h"

#include <algorithm>

#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace Kolvane {
namespace {

constexpr int kShortestSide = 90;
constexpr int kLongestSide = 8192;

// A single dash does not count, so "-5" can be a value.
bool IsOption(const std::string& word) { return word.starts_with("--"); }

}  // namespace

bool CommandLine::TakeFlag(std::string_view name) { return TakeValues(name, 0).has_value(); }

std::optional<std::vector<std::string>> CommandLine::TakeValues(std::string_view name, int count) {
  const auto option = std::ranges::find(words_, name);
  // Only the first occurrence is taken; a repeated option stays in the list, for Finish to refuse.
  if (option == words_.end()) return std::nullopt;
  const auto first = option + 1;
  // Counts the words before the next option, so in "--size --debug" the size lacks its value
  // instead of swallowing "--debug".
  if (std::find_if(first, words_.end(), IsOption) - first < count) {
    throw ArgumentError(Format("{0} needs {1}.", name, count == 1 ? "a value" : Format("{0} values", count)));
  }
  // Copied before the erase, which moves or destroys these words.
  std::vector<std::string> values(first, first + count);
  words_.erase(option, first + count);
  return values;
}

std::optional<std::string> CommandLine::TakeValue(std::string_view name) {
  const auto values = TakeValues(name, 1);
  return values ? std::optional(values->front()) : std::nullopt;
}

std::optional<int> CommandLine::TakeInt(std::string_view name) {
  const auto text = TakeValue(name);
  const auto number = text ? TryParseInt(*text) : std::nullopt;
  // A missing option gives nothing; only a value that is no number throws.
  if (text && !number) throw ArgumentError(Format("{0} needs a whole number, not \"{1}\".", name, *text));
  return number;
}

std::optional<WindowSize> CommandLine::TakeSize(std::string_view name) {
  const auto text = TakeValue(name);
  if (!text) return std::nullopt;
  const std::vector<std::string> sides = Split(*text, 'x');
  WindowSize size;
  // A side that is no number becomes 0, so "540xabc" fails the range check below, with the same
  // message as "10x10".
  if (sides.size() == 2) size = {TryParseInt(sides[0]).value_or(0), TryParseInt(sides[1]).value_or(0)};
  if (std::min(size.width, size.height) < kShortestSide || std::max(size.width, size.height) > kLongestSide) {
    throw ArgumentError(Format("{0} needs a size such as 540x960, with sides from {1} to {2}, not \"{3}\".", name,
                               kShortestSide, kLongestSide, *text));
  }
  return size;
}

std::optional<std::string> CommandLine::TakeWord() {
  if (words_.empty() || IsOption(words_.front())) return std::nullopt;
  std::string word = words_.front();
  words_.erase(words_.begin());
  return word;
}

void CommandLine::Finish() const {
  if (!words_.empty()) throw ArgumentError(Format("\"{0}\" is not understood here; see --help.", words_.front()));
}

}  // namespace Kolvane
