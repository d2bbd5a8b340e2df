/*
 * Registers the script command, which brings a game to an opening state and then runs the steps of
 * a script in it. The script is read in full before the game is created, so an unreadable file is
 * reported without starting one.
 */
#include "playtest/script.h"

#include <fstream>
#include <iostream>

#include "platform/base/strings.h"
#include "playtest/command.h"

namespace Kolvane {
namespace {

std::function<void(Driver&)> TakeOpening(CommandLine& line) {
  for (const Opening& opening : Register<Opening>::All()) {
    // The words of the usage give the number of values to take: "A B" means two, and an empty
    // usage none.
    const int count = opening.usage.empty() ? 0 : static_cast<int>(Split(opening.usage, ' ').size());
    if (const auto values = line.TakeValues(opening.name, count)) {
      return [&opening, values](Driver& game) { opening.run(game, *values); };
    }
  }
  // Without an opening on the line, the game is simply launched.
  return [](Driver& game) { game.Launch(); };
}

// Not through Files, which refuses what is not a regular file: a script may come through a pipe, such as the shell's
// <(...).
std::string ReadScript(const std::string& file) {
  if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ArgumentError("Could not read the script " + file + ".");
  return {std::istreambuf_iterator<char>(stream), {}};
}

int PlayScript(CommandLine& line) {
  const DriverOptions options = DriverOptions::From(line);
  // The opening goes first, so that its values are not taken for the script's file.
  const auto open = TakeOpening(line);
  const std::optional<std::string> file = line.TakeWord();
  line.Finish();
  if (!file) throw ArgumentError("script needs a file, or - for the standard input.");
  const bool piped = *file == "-";
  const std::string script = ReadScript(*file);
  Driver game(options);
  open(game);
  RunScript(game, script, piped ? "script" : *file);
  return 0;
}

const Register<Command> kScript({"script", "FILE", "Runs the steps in the file; - is the standard input.", PlayScript});

}  // namespace
}  // namespace Kolvane
