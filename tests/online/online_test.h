#pragma once

#include <chrono>
#include <thread>

#include "loopback_server.h"
#include "platform/scene/scenes.h"
#include "support/game_test.h"

namespace Kolvane {

// The game, not yet launched, with a server to talk to.
class OnlineTest : public GameTest {
 protected:
  // Lets go of the game's connections, for which the server would otherwise wait.
  ~OnlineTest() override { Scenes::DestroyAll(); }

  // The network takes real time, which the driver's own waits do not give it.
  void Await(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) throw PlayError("Waited in vain for " + what);
      game.RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  void AwaitText(const std::string& text) {
    Await(text, [&] { return game.Shows(text); });
  }

  LoopbackServer server;
};

}  // namespace Kolvane
