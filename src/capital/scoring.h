#pragma once

#include "factions/api/factions.h"

namespace Kolvane {

struct FactionData;

// Counts a faction's victory points afresh from its land, research, potatoes and buildings.
void RecountVictoryPoints(Factions faction, FactionData& record);
// As last counted.
int ScoreOf(Factions faction);

}  // namespace Kolvane
