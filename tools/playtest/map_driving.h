#pragma once

#include <string_view>

#include "map/api/hex_info.h"
#include "playtest/driver.h"

namespace Kolvane {

void TapCell(Driver& game, const ICoordinate& cell);
// Slowly enough for every tap to count.
void TapCapital(Driver& game, int times = 1);

// The known province of a kind that is nearest to the capital: "own" (with nothing on it), "ready" (the player's
// building, with no work on it and a level to go), "built" (any of the player's buildings), "blighted" (own, with the
// blight), "unclaimed", "frontier" (unclaimed, beside the player's land), "enemy" (no city), "city" (an enemy's),
// "ally" or "rival" (theirs). The player's provinces under attack are none of these. Throws when there is none.
Hex_Info& NearestLand(std::string_view kind);

}  // namespace Kolvane
