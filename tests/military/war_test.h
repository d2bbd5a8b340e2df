#pragma once

#include <functional>

#include "core/api/extension_methods.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "map/api/map_list.h"
#include "military/api/battles.h"
#include "military/api/military_data.h"
#include "playtest/map_driving.h"
#include "playtest/popups.h"
#include "playtest/war_driving.h"
#include "support/campaign_test.h"

namespace Kolvane {

// A campaign in which nobody has a bonus, battles are over in a blink, and the capital holds 100 infantry.
class WarTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    for (Factions faction : FactionTable().Keys()) {
      FactionData& data = FactionOf(faction);
      data.infAP = data.infHP = data.rangeAP = data.rangeHP = data.artAP = data.artHP = 0;
      data.dieBonus = 0;
      data.discovered = data.attacked = true;
    }
    GetData<WorldData>().assassinationProbModifier = 0;
    Military().baseBattleRate = 0.02f;
    CapitalProvince().modifierList().clear();
    Army().SetCounts({100, 0, 0});
    AnswerPopups(game);
  }

  static MilitaryData& Military() { return GetData<MilitaryData>(); }
  static ArmyClass& Army() { return *CapitalProvince().army(); }
  static IHandleBattles& Battles() { return GetSystem<IHandleBattles>(); }
  // The same province also after a reload.
  static Hex_Info& NextDoor(int neighbour = 0) {
    return *Extension_Methods::FindSurroundingLand(CapitalProvince()).at(neighbour);
  }

  static Shared<Battle_Class> PlanAttack(Hex_Info& target, const TroopCounts& troops) {
    return GetSystem<IBattleSetup>().ConstructBattleClass(target, CapitalProvince(),
                                                          ArmyClass(Factions::Russet, troops));
  }

  void FightOut(const Hex_Info& province) {
    game.WaitUntil("the battle's end", [&] { return !Battles().ReturnBattle(province); });
  }

  // Saves and reloads after every game second for as long as something runs, and returns how often. No reload may
  // change the records.
  int ReloadEverySecondWhile(const std::function<bool()>& runs) {
    int reloads = 0;
    for (; runs() && reloads < 400; ++reloads) {
      EXPECT_EQ(LostByReloading(game), std::vector<std::string>()) << "at reload " << reloads;
      PassSeconds(1);
    }
    EXPECT_FALSE(runs());
    return reloads;
  }

  // Runs one service's timers without the rest of the world.
  template <class Handler>
  static void Tick(int seconds) {
    for (int second = 0; second < seconds; ++second) GetSystem<Handler>().TickAllTimersDown();
  }

  void OpenFromRing(const Hex_Info& province, std::string_view action) {
    TapCell(game, province);
    game.Tap(action);
  }
};

}  // namespace Kolvane
