/*
 * Runs the repeating countdown after which a building of the player's can be tapped for its
 * resources. A building starts it through the timer service, which calls back into
 * InstantiateResourceCollection for the pop-up and the timer and lists a reference to that timer.
 * Building and timer share one ResourceBuildingData record. The record outlives the timer:
 * suspending drops timer and pop-up, and BeginCollection can take the record up again.
 */
#include "construction/resource_collection.h"

#include "construction/api/building.h"
#include "construction/api/building_data.h"
#include "construction/collection_pop_up.h"
#include "core/api/all_save_classes.h"
#include "core/api/data_handler.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/small_time_dingler.h"
#include "platform/base/log.h"
#include "platform/ui/button.h"

namespace Kolvane {
namespace {

constexpr int kSecondsForLostCountdown = 30;

// Gives the first saved record whose c and n both match, or null when there is none.
Shared<ResourceBuildingData> SavedCountdownAt(int c, int n) {
  for (const Shared<ResourceBuildingData>& saved : GetData<BuildingData>().InProgressResourceCollection) {
    if (saved->Location->c == c && saved->Location->n == n) return saved;
  }
  return nullptr;
}

}  // namespace

// ---- The building

bool ResourceCollectionBuilding::CollectionTimeIsFinished() const {
  // The timer is tested first because it is made only once resourceData is set, so a building that
  // never collected answers false and no null record is read.
  return resourceTimer && resourceData->TimerFinished();
}

void ResourceCollectionBuilding::CollectResource() {
  // The pop-up's click stays connected during the countdown, so an early tap has to be turned away
  // here.
  if (!CollectionTimeIsFinished()) return;
  PayOut();
  // The running timer was given this same record, so the next round only needs a new total and no
  // new timer.
  resourceData->SetTotalSeconds(CollectionSeconds());
  popUp_->timer->ChangeTimeText(resourceData->secondsLeft, resourceData->daysLeft);
  popUp_->ShowReady(false);
}

void ResourceCollectionBuilding::BeginCollection() {
  // What was left uncollected survives a reload, but not an upgrade or a change of owner.
  if (!resourceData || (resourceData->TimerFinished() && !isLoadingIn)) {
    resourceData = MakeShared<ResourceBuildingData>(CollectionSeconds(), *target);
    Log::Info("New timer created");
  }
  // An unfinished record is passed on as it is, so a countdown cut short by an upgrade goes on
  // from the time it had left and not from a full CollectionSeconds.
  GetSystem<IBuildingResourceTimer>().InitiateTimer(*this, resourceData);
}

void ResourceCollectionBuilding::SuspendCollection() {
  if (resourceTimer) GetSystem<IBuildingResourceTimer>().RemoveTimer(resourceTimer.Get());
  resourceTimer = nullptr;
  if (popUp_) popUp_->object().Destroy();
}

Ref<ResourceBuildingTimer> ResourceCollectionBuilding::InstantiateResourceCollection(
    Shared<ResourceBuildingData> TimerData) {
  // Clears a timer and pop-up still there from an earlier start, so that a second start does not
  // leave two of them on one building.
  SuspendCollection();
  resourceData = std::move(TimerData);
  popUp_ = CreatePopUp();
  target->AttachDingler(*popUp_->timer);
  popUp_->clicker->onClick.Connect(*this, [this] { CollectResource(); });
  popUp_->timer->DinglerInitialize({resourceData->TotalSeconds(), ""});
  popUp_->ShowReady(resourceData->TimerFinished());
  resourceTimer = MakeShared<ResourceBuildingTimer>(resourceData, *this, *popUp_->timer);
  return resourceTimer.Get();
}

void ResourceCollectionBuilding::FinishResourceCollectionTime() { popUp_->ShowReady(true); }

void ResourceCollectionBuilding::ApplyBuilding() {
  Building::ApplyBuilding();
  if (IsPlayers()) BeginCollection();
}

void ResourceCollectionBuilding::UpgradeCheck() {
  Building::UpgradeCheck();
  SuspendCollection();
}

void ResourceCollectionBuilding::RemoveBuilding() {
  // The timer refers to this building and calls it on each tick, so it goes before the building
  // does.
  SuspendCollection();
  Building::RemoveBuilding();
}

void ResourceCollectionBuilding::TransferBuilding(Factions newFaction, Factions oldFaction) {
  Building::TransferBuilding(newFaction, oldFaction);
  if (newFaction != Factions::Russet) {
    SuspendCollection();
  } else if (!IsBeingBuilt()) {
    BeginCollection();
  }
}

void ResourceCollectionBuilding::LoadBuilding() {
  resourceData = SavedCountdownAt(cLocation, nLocation);
  if (!resourceData) {
    // The short countdown serves for one round; after the next collection the total comes from
    // CollectionSeconds again.
    resourceData = MakeShared<ResourceBuildingData>(kSecondsForLostCountdown, *target);
    Log::Warning(
        "There was an issue in loading/saving the info for this ApplyBuildingOnLoad building. There is no info in the "
        "InProgressResourceCollection relating to this building.");
  }
  ApplyBuildingOnLoad::LoadBuilding();
}

void ResourceCollectionBuilding::Abort() {
  if (popUp_) popUp_->object().Destroy();
  Building::Abort();
}

// ---- Its timer

ResourceBuildingTimer::ResourceBuildingTimer(Shared<ResourceBuildingData> timeLeft,
                                             ResourceCollectionBuilding& building, SmallTimeDingler& timeDingler)
    : BuildingReference_(building), TimeDingler_(timeDingler) {
  SetTimeLeft(std::move(timeLeft));
}

void ResourceBuildingTimer::TickDownTime() {
  TimeLeft()->DecrementTime();
  BuildingReference_->PerSecondAction();
  TimeDingler_->ChangeTimeText(TimeLeft()->secondsLeft, TimeLeft()->daysLeft);
}

void ResourceBuildingTimer::FinishTimer() {
  if (!TimeLeft()->dinglerApplied) BuildingReference_->FinishResourceCollectionTime();
}

void ResourceBuildingTimer::Abort() { BuildingReference_->Abort(); }

std::string ResourceBuildingTimer::ClassLogableInfo() const {
  return "Resource Timer Log: \n" + BuildingReference_->ClassLogableInfo();
}

// ---- The service

void ResourceBuildingTimerHandler::InitiateTimer(ResourceCollectionBuilding& ResourceBuilding,
                                                 Shared<ResourceBuildingData> TimerData) {
  Log::Info("{0}", TimerData->ClassLogableInfo());
  timerList.push_back(ResourceBuilding.InstantiateResourceCollection(std::move(TimerData)));
}

void ResourceBuildingTimerHandler::InitiateTimer(Shared<ResourceBuildingData> TimerData) {
  TimerData->dinglerApplied = false;
  const Hex_Info& province = ProvinceAt(*TimerData->Location);
  const Ref<Building> building = province.TryGetBuilding();
  // An empty slot and a building of another kind both end in the error below, with no timer
  // started.
  if (const auto collecting = building.As<ResourceCollectionBuilding>()) {
    InitiateTimer(*collecting, std::move(TimerData));
  } else {
    Log::Error("Could not find a ResourceCollectionBuilding on a tile. {0}\n Build Slot Info: \n {1}",
               province.ClassLogableInfo(), building ? building->ClassLogableInfo() : "NO BUILDING ON BUILD SLOT");
  }
}

void ResourceBuildingTimerHandler::Save(AllSaveClasses& SaveData) {
  // Replaces the whole saved list, the one that SavedCountdownAt searches when a building is
  // loaded.
  SaveData.Building_Data->InProgressResourceCollection = TimerRecords();
}

}  // namespace Kolvane
