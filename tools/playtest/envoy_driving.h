#pragma once

#include <string_view>

#include "factions/api/factions.h"
#include "playtest/driver.h"

namespace Kolvane {

// Diplomacy and espionage by taps, for tests, the gallery and the steady player.

class Hex_Info;

// From the map to the faction's diplomacy page, and to the panel behind that button if one is named.
void OpenDiplomacy(Driver& game, Factions faction, std::string_view action = "");
// Answers whoever speaks, and goes back to the map.
void LeaveDiplomacy(Driver& game);
// Opens the spy menu from the province's ring.
void OpenSpyMenu(Driver& game, const Hex_Info& province);

}  // namespace Kolvane
