#pragma once

#include <string>

#include "core/api/time_left.h"
#include "factions/api/factions.h"

namespace Kolvane {

// A battle between two computer factions: a countdown, after which one draw between the two sides' points decides.
class AIBattleClass : public HexTimeLeftClass {
 public:
  AIBattleClass() = default;
  AIBattleClass(int seconds, Shared<Hex_Coordinate> location, Factions attacker);
  AIBattleClass(int seconds, float attackerPoints, float defenderPoints, Shared<Hex_Coordinate> location,
                Factions attacker, Factions defender);

  float AttackerPoints = 0;
  float DefenderPoints = 0;
  Factions defendingFaction = Factions::Red;
  Factions attackingFaction = Factions::Red;

  std::string ClassLogableInfo() const override;
  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
