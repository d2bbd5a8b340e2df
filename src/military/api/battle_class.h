#pragma once

#include <array>
#include <string>

#include "map/api/hex_coordinate.h"
#include "military/api/army.h"
#include "platform/base/shared.h"

namespace Kolvane {

// One battle: where it is fought, both armies and how much fight is left in them. IBattleSetup builds it.
class Battle_Class : public ICoordinate, public IErrorLoggable {
 public:
  // One side's strength. Only HP falls during a battle.
  struct TroopValues : IErrorLoggable {
    double HP = 0;
    double AP = 0;
    double TroopCount = 0;

    // 0 is AP, 1 is HP and 2 the troop count.
    double Item(int index) const;
    void SetItem(int index, double value);
    TroopValues Clone() const { return *this; }
    std::array<double, 3> CloneToArray() const { return {AP, HP, TroopCount}; }
    std::string ClassLogableInfo() const override;
    void ListFields(FieldList& fields);
  };

  bool firstRun = true;
  int battleID = 0;
  int defenderRoll = 0;
  int attackerRoll = 0;
  bool beingAttacked = false;
  Shared<Hex_Coordinate> Location;
  Shared<Hex_Coordinate> aggressorLocation;
  Shared<ArmyClass> defenderTroops = MakeShared<ArmyClass>();
  Shared<ArmyClass> attackerTroops = MakeShared<ArmyClass>();
  TroopValues attackerValues;
  TroopValues defenderValues;
  TroopPercentages attackerHealthPercentValues = {};
  TroopPercentages defenderHealthPercentValues = {};
  double dStartHP = 0;
  double aStartHP = 0;
  float battleRate = 1.5f;  // game seconds between two blows
  int raidTimeLeft = 90;
  bool isPartOfSiege = false;
  double looting = 0;
  int offensiveTactic = 0;
  int defensiveTactic = 0;

  int returnC() const override { return Location->c; }
  int returnN() const override { return Location->n; }
  bool PlayerIsBeingAttacked() const { return defenderTroops->Faction == Factions::Russet; }
  bool PlayerIsAttacking() const { return attackerTroops->Faction == Factions::Russet; }
  // Whether the attackers are spent. It says nothing of the defenders.
  bool BattleFinished() const { return attackerValues.HP <= 0 || attackerValues.AP <= 0; }
  std::string ClassLogableInfo() const override;
  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
