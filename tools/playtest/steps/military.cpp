#include "core/api/extension_methods.h"
#include "map/api/map_list.h"
#include "platform/base/format.h"
#include "playtest/map_driving.h"
#include "playtest/registry.h"
#include "playtest/script.h"
#include "playtest/war_driving.h"

namespace Kolvane {
namespace {

// The nearest enemy province raids the player's province beside it, the capital only if nothing else borders it.
void Raid(Driver& game, const std::string&) {
  Hex_Info& raiders = NearestLand("enemy");
  Ref<Hex_Info> target;
  for (const Ref<Hex_Info>& neighbour : Extension_Methods::FindSurroundingLand(raiders)) {
    if (neighbour->IsPlayers() && (!target || target->capital())) target = neighbour;
  }
  if (!target) throw PlayError(Format("{0} borders none of our provinces.", raiders.provinceName()));
  RaidFrom(raiders, *target);
  game.RunFrames();
}

void SendAllOf(Driver& game, const std::string& type) { SendAll(game, ParseEnum<TroopType>(type)); }

const Register<Step> kRaid({"raid", "", Raid});
const Register<Step> kSendAll({"send-all", "Infantry|Ranged|Artillery", SendAllOf});

}  // namespace
}  // namespace Kolvane
