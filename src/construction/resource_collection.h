/*
 * Ties a collecting building to the service that counts its time. The service knows the timers by
 * reference, while each building owns its own and has it removed from the service before letting
 * it go. The handler is both that service and a part of saving.
 */
#pragma once

#include "construction/api/job_records.h"
#include "core/api/service_container.h"
#include "core/api/timer_handler_base.h"

namespace Kolvane {

class ResourceCollectionBuilding;
class SmallTimeDingler;

// The countdown to a building's next collection. The building owns it.
class ResourceBuildingTimer final : public Tracked, public ITimer<ResourceBuildingData> {
 public:
  // The building and the dingler are kept as references and used on each tick, so both have to
  // exist while the timer runs.
  ResourceBuildingTimer(Shared<ResourceBuildingData> timeLeft, ResourceCollectionBuilding& building,
                        SmallTimeDingler& timeDingler);

  void TickDownTime() override;
  void FinishTimer() override;
  void Abort() override;
  std::string ClassLogableInfo() const override;

 private:
  Ref<ResourceCollectionBuilding> BuildingReference_;
  Ref<SmallTimeDingler> TimeDingler_;
};

// Counts the player's collections down. It restores nothing itself: each building brings its timer when it is rebuilt.
class IBuildingResourceTimer : public ISystemService {
 public:
  virtual void InitiateTimer(ResourceCollectionBuilding& ResourceBuilding, Shared<ResourceBuildingData> TimerData) = 0;
  virtual void RemoveTimer(const Ref<ResourceBuildingTimer>& TimerToRemove) = 0;
};

class ResourceBuildingTimerHandler final : public IBuildingResourceTimer,
                                           public ISaveable,
                                           public TimerHandlerBase<ResourceBuildingTimer, ResourceBuildingData> {
 public:
  // Finished timers stay listed, since a collection restarts the countdown on the same timer.
  ResourceBuildingTimerHandler() : TimerHandlerBase(/*ClearAfterTimer=*/false) {}

  void InitializeService() override { SynchonizeWithDayTimer(); }
  void InitiateTimer(ResourceCollectionBuilding& ResourceBuilding, Shared<ResourceBuildingData> TimerData) override;
  // Starts from a record alone and finds the building by the record's Location.
  void InitiateTimer(Shared<ResourceBuildingData> TimerData) override;
  void RemoveTimer(const Ref<ResourceBuildingTimer>& TimerToRemove) override { RequestRemoval(TimerToRemove); }
  void Save(AllSaveClasses& SaveData) override;
};

class ResourceBuildingTimerSystemContainer final
    : public SystemContainer<IBuildingResourceTimer, ResourceBuildingTimerHandler> {};

}  // namespace Kolvane
