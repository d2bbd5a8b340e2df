#pragma once

#include <algorithm>

#include "core/api/extension_methods.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "notifications/api/event_effects.h"
#include "platform/base/containers.h"
#include "platform/base/random.h"
#include "playtest/map_driving.h"
#include "playtest/popups.h"
#include "playtest/special_event_driving.h"
#include "special_events/api/blight.h"
#include "special_events/api/special_event.h"
#include "support/campaign_test.h"

namespace Kolvane {

// A campaign in which the player is rich and safe from assassins.
class SpecialEventsTest : public CampaignTest {
 protected:
  void SetUp() override { NewCampaign(); }

  void NewCampaign(GameModes mode = GameModes::Standard) {
    StartCampaign(game, mode);
    GetData<WorldData>().assassinationProbModifier = 0;
    DataReference::SetPlayerPotatoCount(20000);
    AnswerPopups(game);
  }

  // Brings the next day, or the day named, without playing the time before it.
  void SkipToDay(int day = Day() + 1) {
    DataReference::SetDay(day - 1);
    DataReference::SetSec(1);
    game.WaitUntil("the new day", [&] { return Day() == day; });
    game.RunFrames(2);
  }

  static IBlightSystem& Blight() { return GetSystem<IBlightSystem>(); }

  // The player's, and the same province also after a reload.
  static Hex_Info& Home(int neighbour = 0) {
    Hex_Info& province = *Extension_Methods::FindSurroundingLand(CapitalProvince()).at(neighbour);
    if (!province.IsPlayers()) province.FactionChange(Factions::Russet);
    return province;
  }

  static int DesireOf(Factions attacker, Factions target) {
    return Extension_Methods::GetValue(FactionOf(attacker).AttackFactionsBonusProbability(), target)->value;
  }
};

}  // namespace Kolvane
