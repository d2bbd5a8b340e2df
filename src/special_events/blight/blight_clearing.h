/*
 * Declares the timed clearing of blight: a component that stands on the province for as long as
 * the work lasts, and the manager that starts, restores and saves these timers.
 */
#pragma once

#include "construction/api/job_records.h"
#include "core/api/large_dingler_timer_container.h"
#include "core/api/service_container.h"
#include "core/api/timer_handler_base.h"
#include "special_events/api/blight.h"

namespace Kolvane {

// A builder at work on an infected province.
class Blight_Clear_Component final : public LargeDinglerTimerContainer<BuildingTimerClass> {
 public:
  void Initialize() override;
  void FinishTimer() override { ApplyBlightClear(); }
  // It cures all the same.
  void Abort() override { EndClearing(); }

  // Set by InitiateTimer; when it is empty, EndClearing returns the builder and skips the cure.
  Ref<Hex_Info> blightClearTarget;

 private:
  void ApplyBlightClear();
  void EndClearing();
};

class BlightClearManager final : public IManageBlightClear,
                                 public ISaveable,
                                 public TimerHandlerBase<Blight_Clear_Component, BuildingTimerClass> {
 public:
  BlightClearManager() : TimerHandlerBase(/*ClearAfterTimer=*/true) {}

  void InitializeService() override;
  void StartBlightClear(Hex_Info& clearTarget) override;
  void InitiateTimer(Shared<BuildingTimerClass> record) override;
  // Writes the running timers to InProgressBlightClear, the list that InitializeService reads back
  // in a continued campaign.
  void Save(AllSaveClasses& SaveData) override;
};

class BlightClearSystemContainer final : public SystemContainer<IManageBlightClear, BlightClearManager> {};

}  // namespace Kolvane
