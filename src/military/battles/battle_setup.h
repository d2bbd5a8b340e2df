/*
 * Declares the service that turns two provinces and an army into a battle record with both sides'
 * strengths filled in. The same calculation can be run again on an existing record, which it
 * overwrites in place.
 */
#pragma once

#include "core/api/game_saver.h"
#include "map/api/map_list.h"
#include "military/api/battles.h"

namespace Kolvane {

class BattleSetupSystem final : public IBattleSetup, public DependsOn<IGameSaver, IMapList> {
 public:
  using IBattleSetup::ConstructBattleClass;
  Shared<Battle_Class> ConstructBattleClass(Hex_Info& BattleLocation, Hex_Info& AggressorLocation, Factions Aggressor,
                                            ArmyClass& AggressorArmy) override;
  Shared<Battle_Class> CalculateAndSetTroopValues(Hex_Info& BattleLocation,
                                                  Shared<Battle_Class> ClassToChange) override;
  Shared<Battle_Class> CalculateAndSetTroopValues(Shared<Battle_Class> ClassToChange) override;
};

}  // namespace Kolvane
