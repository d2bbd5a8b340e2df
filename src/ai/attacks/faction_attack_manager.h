#pragma once

#include "ai/api/faction_ai.h"
#include "ai/attacks/ai_battle_timer.h"
#include "core/api/service_container.h"
#include "core/api/timer_handler_base.h"

namespace Kolvane {

// Lets each computer faction weigh an attack every five seconds, and runs and saves their battles with each other.
class FactionAttack_Manager final : public IManageFactionAttacking,
                                    public ISaveable,
                                    public TimerHandlerBase<AIvAI_Timer, AIBattleClass> {
 public:
  FactionAttack_Manager() : TimerHandlerBase(/*ClearAfterTimer=*/true) {}

  void InitializeService() override;
  void FactionAttackIfPossible(Factions attackingFaction) override;
  void FactionAttackIfPossible(Factions attackingFaction, Hex_Info& target) override;
  void CallOffBattle(const Hex_Info& province) override;
  void InitiateTimer(Shared<AIBattleClass> battle) override;
  void InitiateTimer(const Shared<AIBattleClass>& battle, Hex_Info& target);
  void Save(AllSaveClasses& SaveData) override;

 private:
  void StartBattle(Factions attacker, Hex_Info& target);
};

class FactionAttackSystemContainer final : public SystemContainer<IManageFactionAttacking, FactionAttack_Manager> {};

}  // namespace Kolvane
