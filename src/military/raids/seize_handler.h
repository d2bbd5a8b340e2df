/*
 * Declares the seizure of supplies: a component that counts down on the province, and the handler
 * that starts, lists, calls off and saves such countdowns.
 */
#pragma once

#include "core/api/large_dingler_timer_container.h"
#include "core/api/timer_handler_base.h"
#include "military/api/seize_supplies.h"

namespace Kolvane {

class SeizeSupplies_Component final : public LargeDinglerTimerContainer<HexTimeLeftClass> {
 public:
  void Initialize() override;
  // Calls the seizure off once the province has become the player's.
  void TickDownTime() override;
  void FinishTimer() override;
  // Ends the seizure without loot. Taking it off the handler's list is left to the caller.
  void Abort() override;

  // Set by the handler before Initialize, and read on each tick.
  Ref<Hex_Info> target;
};

class SeizeHandler final : public ISeizeSuppliesSystem,
                           public ISaveable,
                           public TimerHandlerBase<SeizeSupplies_Component, HexTimeLeftClass> {
 public:
  SeizeHandler() : TimerHandlerBase(/*ClearAfterTimer=*/true) {}

  void InitializeService() override;
  void InitiateTimer(Shared<HexTimeLeftClass> record) override;
  bool CanSeize(const Hex_Info& target) const override;
  void StartSeizeSupplies(Hex_Info& seizeTarget) override;
  void CallOff(const Hex_Info& province) override;
  void Save(AllSaveClasses& SaveData) override;
};

}  // namespace Kolvane
