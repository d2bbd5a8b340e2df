#pragma once

#include "core/api/service.h"
#include "factions/api/factions.h"

namespace Kolvane {

class Hex_Info;

// Every 20 seconds each computer faction draws one action: build, colonise, train, research or farm.
class IManageFactionDecisions : public ISystemService {
 public:
  virtual void DecideAction(Factions faction) = 0;
};

// The computer factions' attacks: raids on the player, and timed battles among themselves.
class IManageFactionAttacking : public ISystemService {
 public:
  // Attacks the neighbour that it most wants to, if it wants to enough.
  virtual void FactionAttackIfPossible(Factions attackingFaction) = 0;
  virtual void FactionAttackIfPossible(Factions attackingFaction, Hex_Info& target) = 0;
  // Ends at once a battle that the province's change of hands has made void, so that it leaves no mark on the province.
  virtual void CallOffBattle(const Hex_Info& province) = 0;
};

}  // namespace Kolvane
