/*
 * Registers a script step that taps through the running tutorial until it ends or a given text
 * shows.
 */
#include "playtest/registry.h"
#include "playtest/script.h"
#include "playtest/tutorial_driving.h"

namespace Kolvane {
namespace {

void Follow(Driver& game, const std::string& text) {
  // Without a text, only the tutorial's end stops it.
  FollowTutorial(game, [&] { return !text.empty() && game.Shows(text); });
}

const Register<Step> kFollowTutorial({"follow-tutorial", "[UNTIL-TEXT]", Follow});

}  // namespace
}  // namespace Kolvane
