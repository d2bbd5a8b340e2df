#pragma once

#include "core/api/service.h"
#include "military/api/battle_class.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Battle_Script;
class Hex_Info;
class Siege_Script;

// Builds and values battle records. No troops move until the battle starts.
class IBattleSetup : public ISystemService {
 public:
  // Marks the given army as the aggressor's; the record holds copies of it and of the garrison.
  virtual Shared<Battle_Class> ConstructBattleClass(Hex_Info& BattleLocation, Hex_Info& AggressorLocation,
                                                    Factions Aggressor, ArmyClass& AggressorArmy) = 0;
  Shared<Battle_Class> ConstructBattleClass(Hex_Info& BattleLocation, Hex_Info& AggressorLocation,
                                            ArmyClass AggressorArmy) {
    return ConstructBattleClass(BattleLocation, AggressorLocation, AggressorArmy.Faction, AggressorArmy);
  }
  virtual Shared<Battle_Class> CalculateAndSetTroopValues(Hex_Info& BattleLocation,
                                                          Shared<Battle_Class> ClassToChange) = 0;
  virtual Shared<Battle_Class> CalculateAndSetTroopValues(Shared<Battle_Class> ClassToChange) = 0;
};

// Starts the battles in which the player takes part, and keeps them in the save.
class IHandleBattles : public ISystemService {
 public:
  // Tells whether the battle started. A province that is attacked, built on or spied on refuses it, with a warning.
  virtual bool AttemptToStartBattle(Shared<Battle_Class> BattleInfo) = 0;
  virtual bool AttemptToStartBattle(Shared<Battle_Class> BattleInfo, Ref<Hex_Info> Location,
                                    Ref<Siege_Script> SiegeContainer) = 0;
  virtual Ref<Battle_Script> ReturnBattle(const ICoordinate& Location) = 0;
  virtual int RussetTroopsInBattles() = 0;
};

// Settles a finished battle: land, loot, casualties and rewards.
class IBattleOutcome : public ISystemService {
 public:
  virtual void ApplyBattleOutcome(Battle_Script& BattleScript) = 0;
  virtual void LootPotatoes(const Battle_Class& BattleInfo, Hex_Info& BattleLocation) = 0;
};

}  // namespace Kolvane
