#include "capital/api/assassination.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/tapping.h"
#include "platform/render/sprite_renderer.h"
#include "playtest/player.h"

namespace Kolvane {
namespace {

// What a thumb keeps up for a whole campaign.
constexpr int kTapsPerSecond = 4;

void Harvest(Driver&) {
  const Hex_Info& capital = CapitalProvince();
  // A tap on a raided capital opens its defence, and an assassin takes up the thumb.
  if (!capital.IsPlayers() || capital.beingAttacked()) return;
  if (!GetSystem<IManageAssassinationAttempt>().AssassinationAppropriate()) return;
  for (int tap = 0; tap < kTapsPerSecond; ++tap) GetSystem<ICapitalTap>().TapCapital(capital.topRenderer->object());
}

const Register<Move> kHarvest({"core-harvest", 1, Harvest});

}  // namespace
}  // namespace Kolvane
