/*
 * Registers each command as its DebugCommand is constructed, in one list that All and
 * RunDebugCommand read. The list holds copies sorted by label, so changing the constructed object
 * afterwards does not change what runs. A lookup goes by name, and where two commands share one,
 * the first by label runs.
 */
#include "core/api/debug_commands.h"

#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace Kolvane {
namespace {

// Built on the first call, so commands that are global constants can register whatever order their
// files are initialised in.
std::vector<DebugCommand>& Commands() {
  static std::vector<DebugCommand> commands;
  return commands;
}

}  // namespace

DebugCommand::DebugCommand(std::string name, std::string label, std::function<void()> run)
    : DebugCommand(
          std::move(name), std::move(label), [run](double) { run(); }, 0) {}

DebugCommand::DebugCommand(std::string name, std::string label, std::function<void(double)> run, double usual)
    : name(std::move(name)), label(std::move(label)), run(std::move(run)), usual(usual) {
  // The parameter `label` has been moved from by now, hence `this->label`. Equal labels keep the
  // order in which they were registered.
  Commands().insert(std::ranges::upper_bound(Commands(), this->label, {}, &DebugCommand::label), *this);
}

const std::vector<DebugCommand>& DebugCommand::All() { return Commands(); }

void RunDebugCommand(std::string_view line) {
  const size_t space = line.find(' ');
  const std::string_view name = line.substr(0, space);
  std::vector<std::string> names;
  for (const DebugCommand& command : Commands()) {
    if (command.name == name) return command.run(space == line.npos ? command.usual : ParseDouble(line.substr(space)));
    names.push_back(command.name);
  }
  throw ArgumentError(Format("There is no debug command \"{0}\". There are: {1}.", name, Join(names, ", ")));
}

}  // namespace Kolvane
