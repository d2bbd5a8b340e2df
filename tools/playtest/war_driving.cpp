/*
 * Sets up enemies beside the capital by changing provinces directly, starts raids through the
 * battle and raid systems, and moves troop sliders through the driver.
 */
#include "playtest/war_driving.h"
#include "core/api/extension_methods.h"
#include "map/api/map_list.h"
#include "military/api/battles.h"
#include "military/api/raids.h"
#include "playtest/sliders.h"

namespace Kolvane {

Hex_Info& EnemyNextDoor(Factions faction, const TroopCounts& garrison, int neighbour) {
  Hex_Info& province = *Extension_Methods::FindSurroundingLand(CapitalProvince()).at(neighbour);
  province.FactionChange(faction);
  province.modifierList().clear();
  province.ChangeArmy(garrison, false);
  return province;
}

Hex_Info& EnemyCityNextDoor(Factions faction, const TroopCounts& garrison, int neighbour) {
  // The province changes hands first; the city is then built on it, with the old imagery removed
  // before the new is placed.
  Hex_Info& city = EnemyNextDoor(faction, garrison, neighbour);
  city.SetLoyalty(faction);
  city.SetCity(true);
  city.DestroyImagery();
  city.PlaceCity();
  return city;
}

void RaidFrom(Hex_Info& aggressor, Hex_Info& target) {
  // The battle takes the target first, the reverse of this function's order, and the aggressor
  // must have an army.
  GetSystem<IRaidHandler>().StartNewRaid(
      GetSystem<IBattleSetup>().ConstructBattleClass(target, aggressor, *aggressor.army()));
}

void SendAll(Driver& game, TroopType type) { DragToEnd(game, EnumName(type) + " Slider"); }

}  // namespace Kolvane
