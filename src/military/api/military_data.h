#pragma once

#include <string>
#include <vector>

#include "core/api/data_returnable.h"
#include "core/api/time_left.h"
#include "military/api/battle_class.h"
#include "military/api/weaponry_types.h"

namespace Kolvane {

// The warning that a player's province gets before an attack lands, and the battle that defending it would start.
class RaidClass : public HexTimeLeftClass {
 public:
  RaidClass() = default;
  RaidClass(int seconds, Shared<Battle_Class> battle);
  RaidClass(int seconds, int days, Shared<Battle_Class> battle);

  Shared<Battle_Class> PossibleBattleData;

  std::string ClassLogableInfo() const override;
  void ListFields(FieldList& fields);
};

// The player's siege of a city. The countdown runs to the next wave.
class Siege_Class : public HexTimeLeftClass {
 public:
  Siege_Class() = default;
  Siege_Class(int TotalLevels, const ArmyClass& DeployedArmy, int SecondsLeft, Shared<Hex_Coordinate> Location);

  int siegeLevels = 3;
  int currentLevel = 0;  // waves won so far
  bool BattleGoingOn = false;
  ArmyClass RussetArmy;

  bool SiegeIsNotFinished() const { return currentLevel < siegeLevels; }
  void ListFields(FieldList& fields);
};

// One ordered weapon.
struct AdvancedWeaponryQueueData {
  WeaponryTypes WeaponType = WeaponryTypes::PotomicBomb;
  int ConstructionTimeLeft = 0;
  float DevelopmentPaid = 0;

  void ListFields(FieldList& fields);
};

// The campaign's military record. The four storages are current only just after a save; ask the services for what runs.
struct MilitaryData : IDataReturnable {
  std::vector<Shared<Battle_Class>> BattleStorage;
  std::vector<Shared<RaidClass>> RaidStorage;
  std::vector<Shared<Siege_Class>> SiegeStorage;
  std::vector<Shared<HexTimeLeftClass>> SeizeStorage;
  double loss = 0.5;
  double looting = 50.0;
  float baseBattleRate = 1.5f;
  bool showDie = false;
  bool fry = false;
  bool lureOfTheSea = false;
  bool highSeas = false;
  bool enemyOfThePotatoes = false;
  bool mashattenProject = false;
  bool advancedWeaponry = false;
  bool FryFactories = false;
  bool ImperialismActive = false;
  bool potatoganda = false;
  bool antimatterMissiles = false;
  int forceLimitAddBonus = 0;
  double forceLimitPercentBonus = 0;
  int InfTrainCost = 2;
  int RangeTrainCost = 3;
  int ArtTrainCost = 5;
  std::vector<int> WeaponryCount;  // by WeaponryTypes
  std::vector<Shared<AdvancedWeaponryQueueData>> WeaponryInQueue;
  int fryProbability = 35;
  int fryTatoCost = 4;
  int fryHappinessLoss = 1;
  int fryLevel = 0;
  int nofryLossChance = 15;

  int& Stock(WeaponryTypes type) { return WeaponryCount.at(static_cast<int>(type)); }
  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
