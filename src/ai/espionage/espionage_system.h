#pragma once

#include "ai/api/espionage.h"
#include "ai/api/intatergence_data.h"
#include "core/api/large_dingler_timer_container.h"
#include "core/api/service_container.h"
#include "core/api/timer_handler_base.h"

namespace Kolvane {

// How long the mission would take if it started now.
int MissionSeconds(int type, const Hex_Info& target);

// The timer of one mission, over its province.
class Spy_Mission_Script final : public LargeDinglerTimerContainer<IntatergenceMissionClass> {
 public:
  void setUpVisuals();
  // Takes a mission over without saying which it is.
  void continueMission(Shared<IntatergenceMissionClass> mission);
  void TickDownTime() override;
  void FinishTimer() override;
  void Abort() override;

  Ref<Hex_Info> aT;  // the target
};

// Sends the spies out, runs and saves their missions, and takes them back.
class IntatergenceFunctionality final : public IIntatergenceSystem,
                                        public ISaveable,
                                        public TimerHandlerBase<Spy_Mission_Script, IntatergenceMissionClass> {
 public:
  IntatergenceFunctionality() : TimerHandlerBase(/*ClearAfterTimer=*/true) {}

  void InitializeService() override;
  void StartMission(int type, Hex_Info& target) override;
  void ResolveMission(int type, Hex_Info& target) override;
  void GPSEffect() override;
  void InitiateTimer(Shared<IntatergenceMissionClass> mission) override;
  void InitiateTimer(const Shared<IntatergenceMissionClass>& mission, Hex_Info& target);
  void Save(AllSaveClasses& SaveData) override;

  static int SpyTatoCount();
  static int SpyTatoMax();
  static int StaticTime(int type);
  static double TimeModifier(int type);
  // Destroys the object's first pop-up, if it has one.
  static void removeDingler(GameObject& object);

 private:
  void Load();
  void CheckForAchievement() const;
};

class IntatergenceSystemContainer final : public SystemContainer<IIntatergenceSystem, IntatergenceFunctionality> {};

}  // namespace Kolvane
