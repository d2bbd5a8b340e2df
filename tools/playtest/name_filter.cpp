/*
 * Matches names against the prefixes from a command line and remembers which of them have matched.
 */
#include "playtest/name_filter.h"

#include "platform/base/errors.h"
#include "platform/host/command_line.h"

namespace Kolvane {

NameFilter::NameFilter(CommandLine& line) {
  while (const auto prefix = line.TakeWord()) prefixes_.push_back(*prefix);
  line.Finish();
}

bool NameFilter::Wants(const std::string& name) {
  bool wanted = prefixes_.empty();
  for (const std::string& prefix : prefixes_) {
    if (!name.starts_with(prefix)) continue;
    // The loop goes on after a match: with "core" and "core-h" given, the name "core-harvest"
    // marks both as used.
    used_.insert(prefix);
    wanted = true;
  }
  return wanted;
}

void NameFilter::CheckAllUsed() const {
  for (const std::string& prefix : prefixes_) {
    if (!used_.contains(prefix)) throw ArgumentError("No name begins with \"" + prefix + "\".");
  }
}

}  // namespace Kolvane
