#pragma once

#include <set>
#include <string>
#include <vector>

namespace Kolvane {

class CommandLine;

// The names given to a command, each standing for everything that begins with it. None stands for everything.
class NameFilter {
 public:
  // Takes the rest of the line.
  explicit NameFilter(CommandLine& line);

  bool Wants(const std::string& name);
  // Throws if a given name has matched nothing so far.
  void CheckAllUsed() const;

 private:
  std::vector<std::string> prefixes_;
  std::set<std::string> used_;
};

}  // namespace Kolvane
