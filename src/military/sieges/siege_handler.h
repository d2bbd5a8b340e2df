#pragma once

#include "core/api/timer_handler_base.h"
#include "military/api/sieges.h"

namespace Kolvane {

class SiegeTimerFunctionality final : public ISiegeHandler,
                                      public ISaveable,
                                      public TimerHandlerBase<Siege_Script, Siege_Class> {
 public:
  SiegeTimerFunctionality() : TimerHandlerBase(/*ClearAfterTimer=*/false) {}

  // From 3 to 7, with the day and the faction's regiment camps.
  static int SiegeTotalLevels(Factions besieged);

  void InitializeService() override;
  void InitiateTimer(Shared<Siege_Class> record) override;
  void RemoveTimer(const Ref<Siege_Script>& timer) override { TimerHandlerBase::RemoveTimer(timer); }
  void CreateNewSiege(Hex_Info& Location, const ArmyClass& RussetArmy) override;
  Ref<Siege_Script> GetActiveSiege(const ICoordinate& Location) const override;
  int RussetTroopsInSiegeStandby() const override;
  void Save(AllSaveClasses& SaveData) override;
};

// The city of the Blighted king, who defends its last wave himself.
bool IsBlightedKeep(const Hex_Info& province);

}  // namespace Kolvane
