#pragma once

#include <vector>

#include "military/api/army.h"
#include "platform/base/shared.h"

namespace Kolvane {

// A snapshot of the capital's defenders. The troop array stays shared with whoever made it.
struct DefenderBattleValues {
  DefenderBattleValues(double startHealth, const TroopPercentages& attackValues,
                       const TroopPercentages& healthPercentages, Shared<std::vector<int>> troops)
      : currentDefTroops(troops),
        startHP(startHealth),
        defenderValues(attackValues),
        healthPercentValues(healthPercentages) {}

  Shared<std::vector<int>> currentDefTroops;
  double startHP;
  TroopPercentages defenderValues;
  TroopPercentages healthPercentValues;
};

}  // namespace Kolvane
