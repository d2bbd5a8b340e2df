/*
 * Gives older code one object through which to reach the clock, the world's record and the map.
 * Little is stored here: the accessors go to the day system, WorldData or the map list at each
 * call, so there is no second copy to keep in step. InitializeIndependentClasses() has to run
 * before the map accessors, and OnEnable() sets the saver before it loads and starts the loop over
 * SecondCheckClassList.
 */
#pragma once

#include "capital/legacy/legacy_saver.h"
#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "core/api/singleton.h"
#include "core/api/world_data.h"
#include "map/api/map_list.h"

namespace Kolvane {

// The earlier world loop, and a window on the world's record.
class World_Singletonzz final : public Singleton<World_Singletonzz>, public ISaveableLegacy {
 public:
  // Static, so it can be read without an instance; Load() and Save() carry it from and to the
  // saved record.
  static inline bool VolcanoFired = false;

  int sec() const { return GetSystem<IDayPassSystem>().Sec(); }
  int day() const { return GetSystem<IDayPassSystem>().Day(); }
  int PlayerPotatoCount() const { return DataReference::PlayerPotatoCount(); }
  void SetPlayerPotatoCount(int count) { DataReference::SetPlayerPotatoCount(count); }

  // The record's own fields, to read and to write.
  WorldData& playerData() const { return GetData<WorldData>(); }
  // Returns a reference into the record, as do the accessors below, so tapCount() = 0 changes the
  // record itself.
  int& completeAttackCountdown() const { return playerData().completeAttackCountdown; }
  int& tapCount() const { return playerData().tapCount; }
  int& tapQuota() const { return playerData().tapQuota; }
  int& tapReward() const { return playerData().tapReward; }
  double& tapMultiplier() const { return playerData().tapMultiplier; }
  std::vector<int>& AdministrationTapBonus() const { return playerData().AdministrationTapBonus; }
  float& assassinationTime() const { return playerData().assassinationTime; }
  float& assassinationProbModifier() const { return playerData().assassinationProbModifier; }
  int& aggressiveExpansion() const { return playerData().aggressiveExpansion; }
  Shared<Hex_Coordinate>& capital() const { return playerData().capital; }
  double& localPrestige() const { return playerData().localPrestige; }
  // The field behind this one bears another name, extraPrestigeGain.
  double& prestigeGain() const { return playerData().extraPrestigeGain; }

  // This and the next three follow mapList_ without a check.
  const ProvinceList& objectHex() const { return mapList_->ObjHexEnumerable(); }
  std::vector<Shared<Hex_Save>>& hex() const { return mapList_->HexList(); }
  std::vector<Ref<GameObject>>& FogObjects() const { return mapList_->FogObjects(); }
  std::vector<Ref<GameObject>>& FogSea() const { return mapList_->FogSea(); }

  void InitializeIndependentClasses() override { mapList_ = GetSystem<IMapList>(); }
  void InitializeWorldCalculationDependencies() {}
  void Load();
  void Save() override;
  // Starts one more loop.
  void InvokeChecks() { SecondChecks = StartRoutine(EachSecondEvents()); }
  Routine EachSecondEvents();
  void TurnOnTutorial() { tutorialSequencer->SetActive(true); }

  // To drop a check while the pass is running, put it into SecondChecksToRemove; the loop takes it
  // out of the first list once the pass has ended.
  std::vector<Shared<SecondCheck>> SecondCheckClassList, SecondChecksToRemove;
  std::vector<Shared<MinuteCheck>> MinuteCheckClassList;
  std::vector<Shared<Second20Check>> Second20CheckClassList;
  RoutineHandle SecondChecks;
  // True just while EachSecondEvents() walks the list, which tells a caller that a removal has to
  // be queued.
  bool SecondEventBeingChecked = false;
  Ref<GameObject> tutorialSequencer;

 private:
  void OnEnable() override;

  Ref<IMapList> mapList_;
  Ref<Game_Saver> gSaveLoc_;
};

}  // namespace Kolvane
