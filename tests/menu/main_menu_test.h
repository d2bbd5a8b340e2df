#pragma once

#include <unistd.h>

#include <functional>

#include "core/api/game_state.h"
#include "menu/api/profile.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"

namespace Kolvane {

// A test that plays from the main menu.
class MainMenuTest : public GameTest {
 protected:
  using GameTest::GameTest;

  // Also to return to it.
  void OpenMenu() {
    game.Launch();
    WaitForMenu();
  }

  void WaitForMenu() {
    game.WaitUntil("the world screen", [this] { return game.CanTap("New Campaign"); });
  }

  // Steps the selector that is in front.
  void Swipe(int panels) {
    for (; panels > 0; --panels) Play("tap Next\nwait 0.6");
  }

  void TapIntoCampaign(std::string_view button) {
    game.Tap(button);
    game.WaitUntil("the campaign", [] { return Scenes::Active().name == kGameScene; });
    game.RunFrames(3);
  }

  void BeginCampaign() {
    game.Tap("New Campaign");
    TapIntoCampaign("Begin");
  }

  void LeaveCampaign() {
    Play("tap Settings\ntap Main Menu");
    WaitForMenu();
  }

  // As a launch of the game that leaves only its files to the next.
  void InItsOwnProcess(const std::function<void()>& evening) {
    const auto run = [&] {
      Preferences::Load();
      evening();
      game.Quit();
      for (const std::string& problem : ErrorWatch::Problems()) ADD_FAILURE() << problem;
      _exit(HasFailure());
    };
    ASSERT_EXIT(run(), testing::ExitedWithCode(0), "");
  }
};

}  // namespace Kolvane
