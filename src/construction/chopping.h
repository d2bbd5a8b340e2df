/*
 * Declares the worker that counts down the clearing of a province, and the manager that starts
 * such countdowns, restores them in a continued campaign and saves them.
 */
#pragma once

#include "construction/api/construction.h"
#include "core/api/large_dingler_timer_container.h"
#include "core/api/service_container.h"
#include "core/api/timer_handler_base.h"

namespace Kolvane {

inline constexpr int kChopSeconds = 90;

// Clears a jungle, for potatoes, a little development cap and quicker building.
class Chopper_Component final : public LargeDinglerTimerContainer<BuildingTimerClass> {
 public:
  // The back and the cover of chopped land.
  static std::vector<Template> topChoppedObjects();
  static std::vector<Template> coverChoppedObjects();

  void Initialize() override;
  void FinishTimer() override { ApplyChop(); }
  void Abort() override { EndChop(); }

  // Has to be set before the countdown ends: ApplyChop uses it unchecked, while EndChop passes
  // over an empty one.
  Ref<Hex_Info> chopTarget;

 private:
  void ApplyChop();
  void EndChop();
};

void ChopperTemplate(GameObject& object);
// Changes the two pictures and nothing else, so that the construction manager can repeat it for
// chopped provinces on load without paying the reward again.
void LayChoppedLand(Hex_Info& province);

class Chop_Manager final : public IManageChopping,
                           public ISaveable,
                           public TimerHandlerBase<Chopper_Component, BuildingTimerClass> {
 public:
  Chop_Manager() : TimerHandlerBase(/*ClearAfterTimer=*/true) {}

  void InitializeService() override;
  void StartChopping(Hex_Info& chopTarget) override;
  void InitiateTimer(Shared<BuildingTimerClass> TimerData) override;
  void Save(AllSaveClasses& dataClasses) override;
};

class ChopSystemContainer final : public SystemContainer<IManageChopping, Chop_Manager> {};

}  // namespace Kolvane
