#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host.h"

namespace Kolvane {

// A program's arguments, from which each reader takes what it knows. Mistakes throw an ArgumentError.
class CommandLine {
 public:
  CommandLine(int argc, const char* const* argv) : words_(argv + 1, argv + argc) {}

  bool TakeFlag(std::string_view name);
  // The words that follow the option, if it is given.
  std::optional<std::vector<std::string>> TakeValues(std::string_view name, int count);
  std::optional<std::string> TakeValue(std::string_view name);
  std::optional<int> TakeInt(std::string_view name);
  // Written as WIDTHxHEIGHT.
  std::optional<WindowSize> TakeSize(std::string_view name);

  // The first word, unless it is an option. Take the options first: their values look the same.
  std::optional<std::string> TakeWord();
  // Throws if anything was not taken.
  void Finish() const;

 private:
  std::vector<std::string> words_;
};

}  // namespace Kolvane
