/*
 * Clears overgrown provinces over a countdown. StartChopping makes a timer record, and
 * InitiateTimer places a worker on the province, marks the land as under construction and hands
 * the record to the worker. When the time is up, ApplyChop pays the reward, changes the scenery
 * and removes the worker.
 */
#include "construction/chopping.h"

#include "construction/api/building_data.h"
#include "construction/construction_data.h"
#include "construction/scenery.h"
#include "core/api/all_save_classes.h"
#include "core/api/data_handler.h"
#include "core/api/modifier_descriptions.h"
#include "map/api/hex_gen.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

constexpr int kChopPotatoes = 50;
constexpr float kChopDevelopmentCap = 0.25f;

}  // namespace

std::vector<Template> Chopper_Component::topChoppedObjects() { return {BackImagery("map/back/chopped")}; }
std::vector<Template> Chopper_Component::coverChoppedObjects() { return {CoverImagery("map/cover/chopped")}; }

void LayChoppedLand(Hex_Info& province) {
  province.SetBackImagery(Chopper_Component::topChoppedObjects().front());
  province.SetCoverImagery(Chopper_Component::coverChoppedObjects().front());
}

void ChopperTemplate(GameObject& object) {
  LargeTimerTemplate<Chopper_Component>(object);
  AddWorker(object, "farmer", {-0.5f, -0.8f});
}

void Chopper_Component::Initialize() {
  DinglerInitialize({TimeLeft()->TotalSeconds(), "Chopping", ModifierIcon(ModifierImages::Chopping)});
}

// EndChop has to come last, because it destroys the object that this component belongs to.
void Chopper_Component::ApplyChop() {
  Log::Info("Applying Chop: \n{0}", chopTarget->ClassLogableInfo());
  DataReference::AddPlayerPotatoes(kChopPotatoes);
  GetData<BuildingData>().devCap += kChopDevelopmentCap;
  LayChoppedLand(*chopTarget);
  EndChop();
}

void Chopper_Component::EndChop() {
  if (chopTarget) {
    chopTarget->RemoveModifier("Overgrowth", /*all=*/true);
    chopTarget->SetChopped(true);
    chopTarget->SetConstruction(false);
  }
  object().Destroy();
}

void Chop_Manager::InitializeService() {
  SynchonizeWithDayTimer();
  if (IsContinuedCampaign()) LoadTimers(GetData<BuildingData>().InProgressChopping);
}

// Chopping shares its record type with construction, so kNoBuilding fills the place of the
// building type.
void Chop_Manager::StartChopping(Hex_Info& chopTarget) {
  InitiateTimer(MakeShared<BuildingTimerClass>(kChopSeconds, chopTarget, kNoBuilding));
}

// The location is read before the record is moved into the worker, as TimerData is empty
// afterwards. The record must in turn be set before Initialize, which takes the length of the
// countdown from it.
void Chop_Manager::InitiateTimer(Shared<BuildingTimerClass> TimerData) {
  Hex_Info& province = ProvinceAt(*TimerData->Location);
  const auto chopper = PlaceOn(province, ConstructionPrefabs().chopper()).GetComponent<Chopper_Component>();
  province.AttachDingler(*chopper);
  province.SetConstruction(true);
  chopper->SetTimeLeft(std::move(TimerData));
  chopper->chopTarget = province;
  chopper->Initialize();
  timerList.push_back(chopper);
}

void Chop_Manager::Save(AllSaveClasses& dataClasses) { dataClasses.Building_Data->InProgressChopping = TimerRecords(); }

}  // namespace Kolvane
