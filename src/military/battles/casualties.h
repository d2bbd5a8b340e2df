#pragma once

#include "military/api/army.h"

namespace Kolvane {

// What a side went through, for turning lost health into lost troops.
struct Wounds {
  int lostHealth = 0;
  TroopCounts unitHealth = {};  // of one soldier, before any percentage
  TroopPercentages healthPercentages = {};
};

// Each of these takes the dead out of the army and returns them. A winner's wounds fall on the infantry first, then on
// the ranged troops, then on the artillery. `survivors` is the fraction of a beaten troop type that gets away.

TroopCounts KillVictoriousAttackers(ArmyClass& army, const Wounds& wounds);
// A garrison that has beaten off the player. Its health percentages do not count.
TroopCounts KillVictoriousGarrison(ArmyClass& army, const Wounds& wounds, double survivors);
// The player's defenders, of whom the survivors' share is always spared.
TroopCounts KillVictoriousPlayerDefenders(ArmyClass& army, const Wounds& wounds, double survivors);
// Half a soldier survives.
TroopCounts KillBeatenEnemy(ArmyClass& army, double survivors);
// Half a soldier is neither counted among the dead nor comes home.
TroopCounts KillBeatenPlayer(ArmyClass& army, double survivors);

inline int Total(const TroopCounts& counts) { return counts[0] + counts[1] + counts[2]; }

}  // namespace Kolvane
