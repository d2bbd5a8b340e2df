/*
 * Clicks the resource popups on the provinces that are shown.
 */
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/reward_dinglers.h"
#include "platform/ui/button.h"
#include "playtest/player.h"

namespace Kolvane {
namespace {

void CollectRewards(Driver&) {
  for (const Ref<Hex_Info>& province : AllLand()) {
    if (!province->IsShown()) continue;
    // The loop walks a copy, so a click that removes a popup from the province's list cannot upset
    // it.
    for (const Ref<IDingler>& popup : std::vector(province->dinglerObjectList)) {
      if (const auto reward = popup.As<GainResourceDingler>()) reward->Trigger->Click();
    }
  }
}

const Register<Move> kRewards({"map-rewards", 10, CollectRewards});

}  // namespace
}  // namespace Kolvane
