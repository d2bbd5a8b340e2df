/*
 * Declares the timer that settles a province for a faction, and the manager that starts, restores
 * and saves these timers. The manager takes the colonist at the start, and the timer gives him
 * back at the end.
 */
#pragma once

#include "construction/api/construction.h"
#include "core/api/large_dingler_timer_container.h"
#include "core/api/service_container.h"
#include "core/api/timer_handler_base.h"

namespace Kolvane {

// The colonist at work on an unclaimed province. Only the player's shows its countdown.
class ColonizationTimer final : public LargeDinglerTimerContainer<ColonizationData> {
 public:
  void Initialize() override;
  void FinishTimer() override;
  void Abort() override;

  // FinishTimer needs it set, while GoHome passes over an empty one.
  Ref<Hex_Info> ColonizeProvince;

 private:
  static void AddProvinceToPlayer(Hex_Info& hI);
  // Destroys the object, so it must be the last step of both FinishTimer and Abort.
  void GoHome();
};

void ColonizerTemplate(GameObject& object);

class Colonization_Manager final : public IManageColonization,
                                   public ISaveable,
                                   public TimerHandlerBase<ColonizationTimer, ColonizationData> {
 public:
  Colonization_Manager() : TimerHandlerBase(/*ClearAfterTimer=*/true) {}

  void InitializeService() override;
  void StartColonization(Hex_Info& ColonizeProvince, Factions FactionColonizing) override;
  void InitiateTimer(Shared<ColonizationData> TimerData) override;
  // Does the work for both overloads. StartColonization has the province at hand and calls it
  // directly; the other overload finds the province by the record's location first.
  void InitiateTimer(const Shared<ColonizationData>& TimerData, Hex_Info& ColonizeProvince);
  void Save(AllSaveClasses& SaveClasses) override;
};

class ColonizationSystemContainer final : public SystemContainer<IManageColonization, Colonization_Manager> {};

}  // namespace Kolvane
