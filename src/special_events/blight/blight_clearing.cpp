/*
 * Puts a builder to work on an infected province and cures it when the timer runs out.
 * StartBlightClear makes a timer record and hands it to InitiateTimer, which places the component
 * on the tile and marks the province as under work. Finishing and aborting both end in
 * EndClearing, which lifts those marks, gives back the builder and cures the tile.
 */
#include "special_events/blight/blight_clearing.h"

#include "construction/api/building_data.h"
#include "core/api/all_save_classes.h"
#include "core/api/data_handler.h"
#include "core/api/modifier_descriptions.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/province_props.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

void AddFreeBuilders(int count) {
  BuildingData& data = GetData<BuildingData>();
  data.SetBuilders(data.builders + count);
}

void BlightClearTemplate(GameObject& object) {
  LargeTimerTemplate<Blight_Clear_Component>(object);
  AddWorker(object, "builder", {-0.5f, -0.8f});
}

}  // namespace

void Blight_Clear_Component::Initialize() {
  DinglerInitialize({TimeLeft()->TotalSeconds(), "Removing Blight", ModifierIcon(ModifierImages::Skeleton)});
}

void Blight_Clear_Component::ApplyBlightClear() {
  Log::Info("Applying Blight Clear: \n{0}", blightClearTarget->ClassLogableInfo());
  EndClearing();
}

// Gives the builder back whether or not a province is set, to balance the one that
// StartBlightClear took.
void Blight_Clear_Component::EndClearing() {
  AddFreeBuilders(1);
  if (blightClearTarget) {
    blightClearTarget->SetConstruction(false);
    blightClearTarget->SetRemovingBlight(false);
    GetSystem<IBlightSystem>().RemoveBlightFromTile(*blightClearTarget);
  }
  object().Destroy();
}

void BlightClearManager::InitializeService() {
  SynchonizeWithDayTimer();
  if (IsContinuedCampaign()) LoadTimers(GetData<BuildingData>().InProgressBlightClear);
}

// The builder is taken here and not in InitiateTimer, so setting up a timer from a saved record
// leaves the count of free builders alone.
void BlightClearManager::StartBlightClear(Hex_Info& clearTarget) {
  InitiateTimer(MakeShared<BuildingTimerClass>(kBlightClearSeconds, clearTarget, kNoBuilding));
  AddFreeBuilders(-1);
}

void BlightClearManager::InitiateTimer(Shared<BuildingTimerClass> record) {
  Hex_Info& province = ProvinceAt(*record->Location);
  const auto clearing = PlaceOn(province, BlightClearTemplate).GetComponent<Blight_Clear_Component>();
  province.AttachDingler(*clearing);
  province.SetConstruction(true);
  province.SetRemovingBlight(true);
  // Initialize reads the time left, so the record has to be set before that call.
  clearing->SetTimeLeft(std::move(record));
  clearing->blightClearTarget = province;
  clearing->Initialize();
  timerList.push_back(clearing);
}

void BlightClearManager::Save(AllSaveClasses& SaveData) {
  SaveData.Building_Data->InProgressBlightClear = TimerRecords();
}

}  // namespace Kolvane
