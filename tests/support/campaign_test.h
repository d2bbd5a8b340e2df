#pragma once

#include "core/api/data_handler.h"
#include "core/api/debug_commands.h"
#include "playtest/campaign.h"
#include "playtest/player.h"
#include "support/game_test.h"

namespace Kolvane {

// A test in the first second of a real campaign, with every service running. To set preferences or files first, use
// `GameTest` and call `StartCampaign(game)`.
class CampaignTest : public GameTest {
 protected:
  explicit CampaignTest(GameModes mode = GameModes::Standard, Difficulty difficulty = Difficulty::Normal)
      : mode_(mode), difficulty_(difficulty) {}

  void SetUp() override { StartCampaign(game, mode_, difficulty_); }

  // Game time passes, and whatever pops up gets its last answer, usually the refusal. `game.Wait` leaves pop-ups open
  // instead.
  void PassSeconds(int seconds) { Player(game, PlayerKind::idle).PlaySeconds(seconds); }
  // Until so many new days have begun.
  void PassDays(int days) { Player(game, PlayerKind::idle).PlayUntilDay(DataReference::Day() + days); }

  // Saves and continues. Look up services, records and provinces afresh afterwards.
  void Reload() { SaveAndReload(game); }

 private:
  GameModes mode_;
  Difficulty difficulty_;
};

}  // namespace Kolvane
