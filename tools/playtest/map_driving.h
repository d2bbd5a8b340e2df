#pragma once

#include <string_view>

#include "map/api/hex_info.h"
#include "playtest/driver.h"

namespace Kolvane {

void TapCell(Driver& game, const ICoordinate& cell);
// Slowly enough for every tap to count.
void TapCapital(Driver& game, int times = 1);

// The known province of a kind that is nearest to the capital: "own" (with nothing on it), "built" (the player's),
// "unclaimed", "enemy" (no city) or "city" (an enemy's). Throws when there is none.
Hex_Info& NearestLand(std::string_view kind);

}  // namespace Kolvane
