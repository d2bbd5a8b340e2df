#pragma once

#include <array>

#include "factions/api/factions.h"

namespace Kolvane {

// A computer faction's hero: where he stands, how he fares and what he has done lately. He is not saved.
struct Champion_Class {
  Champion_Class() = default;
  // Draws up to 14 more health and 9 more morale.
  Champion_Class(double healthMax, double moraleMax, double mRegen, double aModifier, double hModifier, Factions fac,
                 int c, int n);

  Factions faction = Factions::Red;
  std::array<int, 2> coordinates = {};    // column, row
  std::array<int, 4> daysDidAction = {};  // by ChampionAction: what he has just done, he is less keen to repeat
  double morale = 0;
  double championHealth = 0;
  double MaxHealth = 0;
  double MaxMorale = 0;
  double moraleRegen = 0;
  double baseHealthGain = 0;
  double baseAttackGain = 0;

  double Morale() const { return morale; }
  void SetMorale(double value) { morale = value; }
  double Health() const { return championHealth; }
  void SetHealth(double value) { championHealth = value; }
  double MoraleRegen() const { return moraleRegen; }
  double BaseHealthGain() const { return baseHealthGain; }
  double BaseAttackGain() const { return baseAttackGain; }
};

enum ChampionAction { kAttackPlayer, kTrainTroops, kAttackRival, kMoveAway };

// What a champion sees when he decides. The counts are whole garrisons.
struct ChampionOutlook {
  int capitalTroops = 0;
  int ownTroops = 0;
  double morale = 1;  // as a fraction of his best
  bool bordersPlayer = false;
  bool bordersRival = false;
  int rivalTroops = 0;
};

// His liking for each ChampionAction.
std::array<int, 4> ScoreChampionActions(const ChampionOutlook& outlook, const std::array<int, 4>& daysDidAction);

}  // namespace Kolvane
