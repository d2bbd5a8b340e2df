#pragma once

#include <string>

#include "platform/host/command_line.h"
#include "playtest/registry.h"

namespace Kolvane {

// One of playtest's commands; each has a file in commands/. It returns the exit code, and unexpected logged errors are
// reported after it.
struct Command {
  std::string name;
  std::string usage;  // its arguments
  std::string summary;
  int (*run)(CommandLine& line);
};

}  // namespace Kolvane
