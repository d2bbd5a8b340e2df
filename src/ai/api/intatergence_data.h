#pragma once

#include <array>
#include <vector>

#include "core/api/data_returnable.h"
#include "core/api/time_left.h"

namespace Kolvane {

// The kinds of spy mission. They are plain numbers in the save, and index the tables of IntatergenceData.
namespace SpyMission {
inline constexpr int kResearch = 0;
inline constexpr int kMilitary = 1;
inline constexpr int kAssassination = 2;
inline constexpr int kExploration = 3;
inline constexpr int kDiplomatic = 4;
inline constexpr int kRivalGeneration = 5;
inline constexpr int kAlignmentGeneration = 6;
inline constexpr int kBlightInfection = 7;
inline constexpr int kCount = 8;
}  // namespace SpyMission

// One running spy mission.
class IntatergenceMissionClass : public HexTimeLeftClass {
 public:
  IntatergenceMissionClass() = default;
  IntatergenceMissionClass(int days, int seconds, Shared<Hex_Coordinate> location, int type);
  IntatergenceMissionClass(int seconds, Shared<Hex_Coordinate> location, int type);

  int MissionType = 0;

  void ListFields(FieldList& fields);
};

// The campaign's espionage record: the spies, their odds, and what the intatergence research has unlocked.
struct IntatergenceData : IDataReturnable {
  std::vector<Shared<IntatergenceMissionClass>> CurrentMissions;  // current only just after a save
  int assassinationChance = 30;
  int assassinationDevastation = 60;
  int assassinationFailRevenge = 30;
  std::array<int, SpyMission::kCount> staticTime = {120, 20, 90, 45, 210, 300, 300, 120};
  std::array<double, SpyMission::kCount> timeModifier = {};
  float accuracy = 15;  // per cent of noise in a military report
  int spyTatoCount = 2;
  int spyTatoMax = 2;
  int researchSpyReturn = 1;
  int diplomacyChanceIncrease = 0;
  bool Landmarks = false;
  bool RelicHunter = false;
  bool EconomicEspionage = false;
  bool Sampling = false;
  bool AssassinationLeague = false;
  bool KnowYourEnemy = false;
  bool GloriousPropaganda = false;
  bool Diplomacy = false;
  bool CorporateSabotage = false;
  bool RivalGeneration = false;
  bool AlignmentGeneration = false;
  bool GPS = false;
  bool Sonar = false;
  bool BigSpuder = false;

  // The free spies. The setter keeps them between 0 and spyTatoMax.
  int SpyTatoCount() const { return spyTatoCount; }
  void SetSpyTatoCount(int count);
  // A spy is lost for good. Neither count has a floor.
  void RemoveSpyTato();
  void AddExtraSpy();
  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
