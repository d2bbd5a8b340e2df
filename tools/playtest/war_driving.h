#pragma once

#include "map/api/hex_info.h"
#include "military/api/army.h"
#include "playtest/driver.h"

namespace Kolvane {

// Stages wars in a running campaign, for tests and the gallery.

// A neighbour of the capital, handed to the faction with this garrison, and stripped of modifiers.
Hex_Info& EnemyNextDoor(Factions faction, const TroopCounts& garrison, int neighbour = 0);
// The same, made a city of that faction.
Hex_Info& EnemyCityNextDoor(Factions faction, const TroopCounts& garrison, int neighbour = 0);
// That province's garrison raids one of the player's.
void RaidFrom(Hex_Info& aggressor, Hex_Info& target);

// Drags a slider of the open attack, siege or reinforcement menu to its end.
void SendAll(Driver& game, TroopType type);

}  // namespace Kolvane
