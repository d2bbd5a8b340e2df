#include "playtest/script.h"

#include <iostream>

#include "platform/base/strings.h"
#include "platform/storage/files.h"
#include "playtest/command.h"

namespace Kolvane {
namespace {

std::function<void(Driver&)> TakeOpening(CommandLine& line) {
  for (const Opening& opening : Register<Opening>::All()) {
    const int count = opening.usage.empty() ? 0 : static_cast<int>(Split(opening.usage, ' ').size());
    if (const auto values = line.TakeValues(opening.name, count)) {
      return [&opening, values](Driver& game) { opening.run(game, *values); };
    }
  }
  return [](Driver& game) { game.Launch(); };
}

std::string ReadStandardInput() { return {std::istreambuf_iterator<char>(std::cin), {}}; }

int PlayScript(CommandLine& line) {
  const DriverOptions options = DriverOptions::From(line);
  const auto open = TakeOpening(line);
  const std::optional<std::string> file = line.TakeWord();
  line.Finish();
  if (!file) throw ArgumentError("script needs a file, or - for the standard input.");
  const bool piped = *file == "-";
  const std::string script = piped ? ReadStandardInput() : Files::ReadPath(*file);
  Driver game(options);
  open(game);
  RunScript(game, script, piped ? "script" : *file);
  return 0;
}

const Register<Command> kScript({"script", "FILE", "Runs the steps in the file; - is the standard input.", PlayScript});

}  // namespace
}  // namespace Kolvane
