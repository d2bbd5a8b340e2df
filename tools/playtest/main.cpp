/*
 * Runs the one command named on the command line and turns its outcome into the exit code. The
 * watch for logged errors starts before the command and is reported whether it returns or throws.
 * The help is built from the registries, so a newly registered command, opening or step appears in
 * it by itself.
 */
#include <cstdio>

#include "playtest/command.h"
#include "playtest/error_watch.h"
#include "playtest/script.h"

namespace Kolvane {
namespace {

void PrintHelp() {
  std::puts("Plays Kolvane without a window. Fails on an unmet expectation or an unexpected logged error.\n");
  for (const Command& command : Register<Command>::All()) {
    std::printf("playtest %s %s\n    %s\n", command.name.c_str(), command.usage.c_str(), command.summary.c_str());
  }
  std::puts(
      "\nEvery command takes:\n"
      "  --seed N  --data-dir DIR  --size WxH\n"
      "  --first-launch  leaves the first launch and the tutorials to be played\n"
      "  --debug         as the game's own option\n"
      "  --verbose       prints the log\n\n"
      "A script may open with:");
  for (const Opening& opening : Register<Opening>::All()) {
    std::printf("  %s %s\n", opening.name.c_str(), opening.usage.c_str());
  }
  std::puts("\nA script has one step a line; a line that begins with # is a comment:");
  for (const Step& step : Register<Step>::All()) std::printf("  %s %s\n", step.name.c_str(), step.usage.c_str());
}

int Run(CommandLine line) {
  // Comes before the command is looked up, so --help beside a command prints the help and runs
  // nothing.
  if (line.TakeFlag("--help")) {
    PrintHelp();
    return 0;
  }
  const Command* command = Register<Command>::Find(line.TakeWord().value_or(""));
  if (!command) throw ArgumentError("A command is needed first; see --help.");
  return command->run(line);
}

}  // namespace
}  // namespace Kolvane

int main(int argc, char** argv) {
  using namespace Kolvane;
  // Output to a pipe or file would otherwise be held back in blocks; this passes it on line by
  // line.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  ErrorWatch::Start();
  try {
    const int code = Run({argc, argv});
    // The worse result wins: a command that returns 0 still fails if the report gives 1.
    return std::max(code, ErrorWatch::Report());
  } catch (const std::exception& error) {
    ErrorWatch::Report();
    std::fprintf(stderr, "playtest: %s\n", error.what());
    return 1;
  }
}
