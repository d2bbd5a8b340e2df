#pragma once

#include "core/api/game_saver.h"
#include "map/api/map_list.h"
#include "military/api/battles.h"

namespace Kolvane {

class BattleOutcomeDeterminer final : public IBattleOutcome, public DependsOn<IMapList, IGameSaver> {
 public:
  static constexpr int MASHATTEN_PROJECT_CHANCE_OUT_OF = 8;

  explicit BattleOutcomeDeterminer(Ref<GameObject> winNotification) : winNotification_(winNotification) {}

  void ApplyBattleOutcome(Battle_Script& BattleScript) override;
  void LootPotatoes(const Battle_Class& BattleInfo, Hex_Info& BattleLocation) override;

 private:
  void WinAttack(Battle_Script& script);
  void LoseAttack(Battle_Script& script);
  void WinDefence(Battle_Script& script);
  void LoseDefence(Battle_Script& script);
  void SettleSiegeWave(Battle_Script& script);
  void WinSiegeWave(Battle_Script& script, Siege_Script& siege);

  // Counts the dead, and sends the living home.
  void KillTroopsAndReturn(bool AttackersWin, Battle_Script& BattleScript);
  // Takes the dead out of both armies of the record, and credits each side with the other's.
  void CalculateAllKilledTroops(bool aWin, Battle_Script& BattleScript, Factions DefenderFaction);
  void PlayerNotification(Battle_Script& BattleScript, bool playerWin, const TroopCounts& troopsLost);

  Ref<GameObject> winNotification_;
};

// Hands the player up to `looting` of the victim's potatoes, and returns how many.
int PlunderPotatoes(Factions victim, double looting);
// The troops that a besieged faction raises for the next wave. `support` grows with the city's friendly neighbours.
TroopCounts NextWaveGarrison(int potatoes, int wavesLeft, double support, int trainLimit);

}  // namespace Kolvane
