#pragma once

#include "core/api/extension_methods.h"
#include "core/api/faction_descriptions.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/base/containers.h"
#include "platform/base/random.h"
#include "playtest/popups.h"
#include "playtest/war_driving.h"
#include "support/campaign_test.h"

namespace Kolvane {

// A campaign with no assassins and no greetings, in which nobody has a bonus.
class AiTest : public CampaignTest {
 protected:
  using enum Factions;

  void SetUp() override {
    CampaignTest::SetUp();
    for (Factions faction : FactionTable().Keys()) {
      FactionData& data = FactionOf(faction);
      data.infAP = data.infHP = data.rangeAP = data.rangeHP = data.artAP = data.artHP = 0;
      data.discovered = data.attacked = true;
    }
    GetData<WorldData>().assassinationProbModifier = 0;
    AnswerPopups(game);
  }

  static int Potatoes() { return DataReference::PlayerPotatoCount(); }

  // The same province also after a reload.
  static Hex_Info& NextDoor(int neighbour = 0) {
    return *Extension_Methods::FindSurroundingLand(CapitalProvince()).at(neighbour);
  }

  // Leaves the faction nothing but so many bare provinces next to the capital.
  static void Resettle(Factions faction, int provinces, const TroopCounts& garrison = {}) {
    for (const Ref<Hex_Info>& province : LandOf(faction)) province->FactionChange(NoFaction);
    for (int neighbour = 0; neighbour < provinces; ++neighbour) EnemyNextDoor(faction, garrison, neighbour);
  }

  // Runs one service's timers without the rest of the world.
  template <class Handler>
  static void Tick(int seconds) {
    for (int second = 0; second < seconds; ++second) GetSystem<Handler>().TickAllTimersDown();
  }

  // Stops at whatever the new day has to say.
  void DawnOf(int day) {
    AnswerPopups(game);
    DataReference::SetDay(day - 1);
    DataReference::SetSec(1);
    game.WaitUntil("the new day", [day] { return DataReference::Day() == day; });
    game.RunFrames(2);
  }
};

}  // namespace Kolvane
