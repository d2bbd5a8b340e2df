#pragma once

#include <array>
#include <string>

#include "platform/base/color.h"
#include "platform/base/enums.h"

namespace Kolvane {

// Russet is the player. RivalryModifiers and AlignmentModifiers only name the player's two modifier lists, and have no
// record; Blighted has one once it has risen.
KOLVANE_ENUM(Factions, Red, White, Yellow, Purple, Green, Fingerling, Russet, NoFaction, RivalryModifiers,
             AlignmentModifiers, Blighted);

// The six computer factions that are there from the start.
inline constexpr std::array kOriginalComputerFactions = {Factions::Red,    Factions::White, Factions::Yellow,
                                                         Factions::Purple, Factions::Green, Factions::Fingerling};

// "No Faction", or the enumerator's name.
std::string NameOfFaction(Factions faction);
// Clear for the values that are no people.
Color ColorOfFaction(Factions faction);

}  // namespace Kolvane
