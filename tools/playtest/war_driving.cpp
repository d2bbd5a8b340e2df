#include "playtest/war_driving.h"
#include "core/api/extension_methods.h"
#include "map/api/map_list.h"
#include "military/api/battles.h"
#include "military/api/raids.h"
#include "platform/scene/scenes.h"
#include "platform/ui/slider.h"

namespace Kolvane {

Hex_Info& EnemyNextDoor(Factions faction, const TroopCounts& garrison, int neighbour) {
  Hex_Info& province = *Extension_Methods::FindSurroundingLand(CapitalProvince()).at(neighbour);
  province.FactionChange(faction);
  province.modifierList().clear();
  province.ChangeArmy(garrison, false);
  return province;
}

Hex_Info& EnemyCityNextDoor(Factions faction, const TroopCounts& garrison) {
  Hex_Info& city = EnemyNextDoor(faction, garrison);
  city.SetLoyalty(faction);
  city.SetCity(true);
  city.DestroyImagery();
  city.PlaceCity();
  return city;
}

void RaidFrom(Hex_Info& aggressor, Hex_Info& target) {
  GetSystem<IRaidHandler>().StartNewRaid(
      GetSystem<IBattleSetup>().ConstructBattleClass(target, aggressor, *aggressor.army()));
}

void SendAll(Driver& game, TroopType type) {
  game.Wait(0.5);
  const std::string name = EnumName(type) + " Slider";
  const GameObject* slider = Scenes::ActiveRoot().Search(
      [&](GameObject& object) { return object.activeInHierarchy() && object.name() == name; });
  if (!slider) throw PlayError("No " + name + " is shown.");
  const Rect track = slider->GetComponent<Slider>()->screenRect();
  game.Drag(track.center(), {track.xMax() + 20, track.center().y});
}

}  // namespace Kolvane
