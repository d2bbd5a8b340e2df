#pragma once

#include "ai/api/ai_battle.h"
#include "core/api/timer.h"
#include "platform/scene/component.h"

namespace Kolvane {

class Battle_Potato_Script;
class Hex_Info;

// A battle between two computer factions, on the attacker's figure. One draw at its end decides it.
class AIvAI_Timer final : public Component, public ITimer<AIBattleClass> {
 public:
  void TickDownTime() override { TimeLeft()->DecrementTime(); }
  void FinishTimer() override;
  void Abort() override;
  std::string ClassLogableInfo() const override { return TimeLeft()->ClassLogableInfo(); }

  Ref<Battle_Potato_Script> attackerPotato;
  Ref<Battle_Potato_Script> defenderPotato;

 private:
  Ref<Hex_Info> Battlefield() const;
};

}  // namespace Kolvane
