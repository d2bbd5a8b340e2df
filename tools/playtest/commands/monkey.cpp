/*
 * Registers the monkey command, which launches the game, lets a Monkey act on it a given number of
 * times and prints how often each control was tried. The dice are seeded from the driver's
 * options, so a run can be repeated with the same seed.
 */
#include "playtest/monkey.h"

#include <cstdio>

#include "platform/base/format.h"
#include "playtest/command.h"

namespace Kolvane {
namespace {

constexpr int kDefaultActions = 1000;
constexpr float kFrameSeconds = 1.0f / 16;

int LetMonkeyLoose(CommandLine& line) {
  const DriverOptions options = DriverOptions::From(line);
  const int actions = line.TakeInt("--actions").value_or(kDefaultActions);
  line.Finish();

  // Nobody is signed in to the cloud when the game is launched for the first time.
  if (options.firstLaunch) ExpectError("localCloudGame");
  Driver game(options);
  game.Launch();
  game.host().SetFrameSeconds(kFrameSeconds);
  Generator dice(options.seed);
  Monkey monkey(game, dice);
  // Stops early if the game quits, so fewer actions than asked for may be done. The context
  // numbers each error's action from 1.
  for (int action = 1; action <= actions && game.loop().running(); ++action) {
    ErrorWatch::SetContext(Format("action {0}", action));
    monkey.Act();
  }
  for (const auto& [control, tries] : monkey.tries()) std::printf("%d\t%s\n", tries, control.c_str());
  return 0;
}

const Register<Command> kMonkey({"monkey", "[--actions N]",
                                 "Starts in the main menu, taps whatever it can, and lists the controls that it tried.",
                                 LetMonkeyLoose});

}  // namespace
}  // namespace Kolvane
