#pragma once

#include <string>
#include <vector>

#include "core/api/data_returnable.h"
#include "platform/base/enums.h"
#include "platform/base/shared.h"
#include "platform/serialization/record.h"

namespace Kolvane {

struct Hex_Coordinate;
struct ModeInformation;
enum class Difficulty;
enum class GameModes;

KOLVANE_ENUM(ClayPotPlants, NoPlant, LamiiadFlower, BlightedFlower);

// The clock, and whatever of the world and the player belongs to no other record. Fields marked unused are only kept
// for the save file.
struct WorldData : IDataReturnable {
  WorldData();

  std::string lastVersion;  // of the application that generated the map
  Shared<ModeInformation> modeInformation;
  int sec = 60;  // the seconds left in the day
  int day = 0;
  bool blightFired = false;
  double blightIncrease = 10.5;
  int completeAttackCountdown = 0;  // unused
  bool homePeace = true;            // unused
  int alignmentValue = 0;
  int rivalValue = 0;
  int tapCount = 0;
  int tapQuota = 15;
  int tapReward = 20;
  int currentSecondTaps = 0;
  double tapMultiplier = 1;
  std::vector<int> AdministrationTapBonus = {0, 0, 0, 0, 0};  // the player's manufactories, by level - 1
  int devFromTappingChanceBonus = 0;
  int totalAmountOfDevFromTapping = 50;
  int amountOfTimeDevWasGainedFromTapping = 0;
  int happinessFromTappingChanceBonus = 0;
  float assassinationTime = 4;
  float assassinationProbModifier = 1;
  int aggressiveExpansion = 5;  // unused: the rules read HappinessData's
  int playerHealth = 3;
  Shared<Hex_Coordinate> capital;  // unused: the capital is marked in its own record
  double localPrestige = 0;
  double extraPrestigeGain = 0;
  bool VolcanoFired = false;
  bool InterdimensionalPortalFired = false;
  bool HappinessAllowsAttacking = true;  // unused
  float rebSizeMultiplier = 1;
  ClayPotPlants currentPlant = ClayPotPlants::NoPlant;
  int plantGrowthLevel = 0;
  int daysSinceRussetAttacked = 0;
  // Tells the saves of one campaign from those of another. Files written before it came have none.
  std::string campaignId;

  GameModes gameMode() const;
  Difficulty difficulty() const;

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
