#pragma once

#include "construction/api/building.h"
#include "construction/api/construction.h"
#include "construction/resource_collection.h"

namespace Kolvane {

// Runs everyone's constructions and upgrades, and rebuilds the map's buildings when a campaign is continued.
class Construction_Manager final : public IManageConstruction,
                                   public ISaveable,
                                   public TimerHandlerBase<Building, BuildingTimerClass>,
                                   public DependsOn<IBuildingResourceTimer> {
 public:
  Construction_Manager() : TimerHandlerBase(/*ClearAfterTimer=*/true) {}

  void InitializeService() override;
  void BuildConfirmation(int BuildNum, Hex_Info& BuildTarget, bool ApplyDevelopment) override;
  void InitiateTimer(Shared<BuildingTimerClass> TimerData) override;
  void InitiateTimer(const Shared<BuildingTimerClass>& TimerData, Hex_Info& BuildTarget);
  void Save(AllSaveClasses& SaveData) override;
};

class InitialBuildingSystemContainer final : public SystemContainer<IManageConstruction, Construction_Manager> {};

// What the player's order of this type takes on this province.
int PlayerBuildSeconds(int type, const Hex_Info& province);

}  // namespace Kolvane
