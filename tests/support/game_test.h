#pragma once

#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "playtest/script.h"

namespace Kolvane {

// A test with the engine running on a fresh data folder and a fixed seed. Build objects of its own and run frames, or
// start the real game with `game.Launch()`.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(const DriverOptions& options = {}) : game(options) {}

  // Runs steps written as for `playtest script`.
  void Play(std::string_view script) { RunScript(game, script); }

  Driver game;
};

}  // namespace Kolvane
