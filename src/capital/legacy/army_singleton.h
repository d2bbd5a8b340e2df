#pragma once

#include <array>

#include "capital/legacy/legacy_saver.h"
#include "core/api/singleton.h"
#include "factions/api/faction_data.h"
#include "military/api/defender_battle_values.h"
#include "military/api/military_data.h"

namespace Kolvane {

class Battle_Script;
class Camera;
class HealthBar_Component;
class Hex_Info;

// The earlier battle set-up, which works on one battle at a time in its own fields.
class Army_Singleton final : public Singleton<Army_Singleton>, public ISaveableLegacy {
 public:
  // The rows and the last two columns of `currentTroops`; the first three columns are the troop types.
  static constexpr int kAttacker = 0, kDefender = 1;
  static constexpr int kGeneration = 3, kFaction = 4;

  static inline bool showDie = false, fry = false, lureOfTheSea = false, highSeas = false, enemyOfThePotatoes = false,
                     mashattenProject = false, advancedWeaponry = false;

  double infAP(Factions f) const { return FactionOf(f).infAP; }
  double infHP(Factions f) const { return FactionOf(f).infHP; }
  double rangeAP(Factions f) const { return FactionOf(f).rangeAP; }
  double rangeHP(Factions f) const { return FactionOf(f).rangeHP; }
  double artAP(Factions f) const { return FactionOf(f).artAP; }
  double artHP(Factions f) const { return FactionOf(f).artHP; }
  double survivors(Factions f) const { return FactionOf(f).survivors; }
  int dieBonus(Factions f) const { return FactionOf(f).dieBonus; }
  // A troop other than 0, 1 or 2 changes nothing.
  void addAttack(int troop, Factions faction, double percent);
  void addHealth(int troop, Factions faction, double percent);
  void addAllAttack(Factions faction, double percent);
  void addAllHealth(Factions faction, double percent);

  void InitializeIndependentClasses() override {}
  void LoadData();
  void Save() override;

  // Values both rows of `currentTroops` on `attackTarget`.
  void CalculateTroopValues();
  void SetUpAggressiveBattleData(Battle_Script& bS);
  // Moves the capital's whole garrison into the defender's row.
  DefenderBattleValues AllPlayersTroops();
  // For the defender's friends, and for its rivals.
  void FactionRelationSaltinessAdditions(int SaltAddition, int SaltRemoval);
  void spawnBattlePotatoes(Battle_Script& bS, Factions aggressorFaction);
  void setUpHealthBar(HealthBar_Component& bar, Battle_Script& bS, bool attacker);
  void DeployMissileOnSelectedTarget();

  Ref<Hex_Info> attackTarget;
  Ref<GameObject> attackAggressor;
  Template battlePotato, healthBarCanvas;
  Ref<Camera> BattleGUICamera;

  double loss = 0.5;
  double looting = 50;
  double dStartHP = 0, aStartHP = 0;
  float battleRate = 2;
  int battleID = 0;
  std::array<double, 3> attackerValues{}, defenderValues{};  // AP, HP and the troop count
  TroopPercentages attackerHealthPercentValues{}, defenderHealthPercentValues{};
  std::array<std::array<int, 5>, 2> currentTroops{};
  std::vector<Shared<Battle_Class>> bCStorage;
  std::vector<Shared<Siege_Class>> SiegeDataStorage;
  Ref<GameObject> spawnedPotatoBrawlerd, spawnedPotatoBrawlera;

 private:
  void OnCreate() override;
  void SpawnSide(Battle_Script& battle, bool attacker, Factions faction);

  Ref<Game_Saver> gSaveLoc_;
};

}  // namespace Kolvane
