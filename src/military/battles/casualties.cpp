/*
 * Turns lost health, or a share of survivors, into dead troops and takes them out of the army
 * passed in. A winner's wounds use up one troop type after another in SpreadWounds; a beaten army
 * loses everyone but the survivors' share.
 */
#include "military/battles/casualties.h"
#include "platform/base/numbers.h"

namespace Kolvane {
namespace {

// Keeps the share between 0 and 1; at 1.2 the dead would come out negative.
double Share(double survivors) { return Clamp(survivors, 0, 1); }

// Wipes out a troop type but for its survivors, and returns the dead.
int Rout(ArmyClass& army, TroopType type, double survivors) {
  const int count = army.Count(type);
  army.SetCount(type, ToInt(survivors * count));
  return ToInt((1 - survivors) * count);
}

// Spends the lost health type by type. `lethality` scales the dead of the type that is not wiped out.
TroopCounts SpreadWounds(ArmyClass& army, const Wounds& wounds, double survivors, double lethality) {
  TroopCounts dead = {};
  int lostHealth = wounds.lostHealth;
  for (TroopType type : kTroopTypes) {
    const int t = static_cast<int>(type);
    const double soldierHealth = (1 + wounds.healthPercentages[t]) * wounds.unitHealth[t];
    const double typeHealth = soldierHealth * army.Count(type);
    // With 1500 health lost, 100 infantry at 12 each absorb 1200 and are routed. Of 50 ranged
    // troops at 20 each, the remaining 300 then kills 15, and the loop stops. A type whose health
    // just equals the loss counts as wiped out.
    if (typeHealth > lostHealth) {
      dead[t] = ToInt(lethality * lostHealth / soldierHealth);
      army.Add(type, -dead[t]);
      break;
    }
    lostHealth = ToInt(lostHealth - typeHealth);
    dead[t] = Rout(army, type, survivors);
  }
  return dead;
}

}  // namespace

TroopCounts KillVictoriousAttackers(ArmyClass& army, const Wounds& wounds) { return SpreadWounds(army, wounds, 0, 1); }

TroopCounts KillVictoriousGarrison(ArmyClass& army, const Wounds& wounds, double survivors) {
  return SpreadWounds(army, {wounds.lostHealth, wounds.unitHealth, {}}, Share(survivors), 1);
}

TroopCounts KillVictoriousPlayerDefenders(ArmyClass& army, const Wounds& wounds, double survivors) {
  // The share is spared in both cases: at 0.5, wounds worth 10 soldiers kill 5 of a type that
  // holds.
  return SpreadWounds(army, wounds, Share(survivors), 1 - Share(survivors));
}

TroopCounts KillBeatenEnemy(ArmyClass& army, double survivors) {
  TroopCounts dead = army.Counts();
  for (int& count : dead) count = ToInt((1 - Share(survivors)) * count);
  army.Remove(dead);
  return dead;
}

TroopCounts KillBeatenPlayer(ArmyClass& army, double survivors) {
  TroopCounts dead = {};
  for (TroopType type : kTroopTypes) dead[static_cast<int>(type)] = Rout(army, type, Share(survivors));
  return dead;
}

}  // namespace Kolvane
