#pragma once

#include <string>
#include <vector>

namespace Kolvane {

// A condition on the battle's province, and what a tactic does under it. Entry i of the three lists is one effect.
struct Tactic_Parameter {
  Tactic_Parameter() = default;
  Tactic_Parameter(std::vector<int> effectCodes, std::vector<double> effectAmounts, std::vector<double> chances)
      : effects(std::move(effectCodes)), amounts(std::move(effectAmounts)), probability(std::move(chances)) {}

  int parameter = 0;
  std::vector<int> effects;
  std::vector<double> amounts;
  std::vector<double> probability;
};

// A battle tactic. assets/data/military/tactics.toml explains the codes.
struct Tactic_Class {
  // A battle rate about which the screen says nothing.
  static constexpr double kUnstatedBattleRate = -2468;

  std::string tacticName;
  std::string tacticDescription;
  int unlockPoints = 0;
  std::vector<int> unlockRequirements;
  double battleRate = 0;  // at 0 or below the defender sets it
  std::vector<Tactic_Parameter> tacticAspects;
};

using Offensive_Tactic_Class = Tactic_Class;
using Defensive_Tactic_Class = Tactic_Class;

}  // namespace Kolvane
