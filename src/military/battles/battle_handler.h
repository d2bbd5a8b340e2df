/*
 * Declares the service through which battles are started, looked up by location and saved. The
 * battle scripts are kept in one list, and reading it through ActiveBattles() also drops the
 * battles that have ended.
 */
#pragma once

#include <vector>

#include "core/api/game_saver.h"
#include "map/api/hex_gen.h"
#include "map/api/map_list.h"
#include "military/api/battles.h"
#include "military/api/sieges.h"

namespace Kolvane {

class BattleHandler final : public IHandleBattles,
                            public ISaveable,
                            public DependsOn<IGameSaver, IMapList, IHexGeneration, ISiegeHandler> {
 public:
  void InitializeService() override;
  bool AttemptToStartBattle(Shared<Battle_Class> BattleInfo) override;
  bool AttemptToStartBattle(Shared<Battle_Class> BattleInfo, Ref<Hex_Info> Location,
                            Ref<Siege_Script> SiegeContainer) override;
  Ref<Battle_Script> ReturnBattle(const ICoordinate& Location) override;
  int RussetTroopsInBattles() override;
  void Save(AllSaveClasses& SaveData) override;

 private:
  // Forgets the battles that have ended, and returns the others.
  const std::vector<Ref<Battle_Script>>& ActiveBattles();
  void StartBattle(Shared<Battle_Class> battle, Hex_Info& province, Ref<Siege_Script> siege);

  // A battle script destroys its own object when it finishes, so entries can go stale here; go
  // through ActiveBattles() rather than the field.
  std::vector<Ref<Battle_Script>> activeBattles_;
};

}  // namespace Kolvane
