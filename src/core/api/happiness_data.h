#pragma once

#include "core/api/data_returnable.h"
#include "factions/api/factions.h"
#include "platform/serialization/record.h"

namespace Kolvane {

// The happiness of the player's potatoes, in the campaign save.
struct HappinessData : IDataReturnable {
  int happiness = 100;
  int happinessRegenLimit = 75;
  int happinessRegenValue = 3;
  int aggressiveExpansion = 0;  // the extra cost of an attack, which falls each day
  int aggressiveExpansionLoss = 1;
  int baseAttackHappyLoss = 3;
  int bonusHappinessGainFromDefensiveWins = 0;
  int happiness_attack_requirement = 25;
  Factions greatestFaction = Factions::Red;  // only kept for the save file
  bool theEmpire = false;                    // each owned city adds to the regeneration
  int previousTheEmpire = 0;                 // what the cities last added

  void GainHappinessFromWinningDefensiveBattle() { happiness += bonusHappinessGainFromDefensiveWins + 1; }

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
