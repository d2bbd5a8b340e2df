/*
 * Declares the service that owns one instance of each action and picks among them for a faction.
 */
#pragma once

#include "ai/api/faction_ai.h"
#include "ai/decisions/faction_actions.h"
#include "construction/api/construction.h"
#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "core/api/service_container.h"

namespace Kolvane {

// Runs the computer factions: their start, their income, their choice of friends and foes, and the lottery.
class FactionDecision_Manager final : public IManageFactionDecisions,
                                      public DependsOn<IGameSaver, IDayPassSystem, IManageConstruction> {
 public:
  // The order is that of the tickets in DecideAction; a new action needs its place in both and a
  // case in ActionFor.
  enum class Actions { Build, Colonize, Train, Research, Farm };
  // In seconds from the start of the campaign.
  static constexpr int SET_ALIGNMENT_AND_FACTION_WAIT_TIME = 300;

  void InitializeService() override;
  void DecideAction(Factions faction) override;

 private:
  IManageFactionAction& ActionFor(Actions action);

  // The actions are shared by all factions, so whatever one of them remembers belongs to the
  // faction tested last.
  BuildDecision_Manager BuildAction_;
  ColonizeDecision_Manager ColonizeAction_;
  TrainDecision_Manager TrainAction_;
  ResearchDecision_Manager ResearchAction_;
  FarmDecision_Manager FarmAction_;
};

class FactionAISystemContainer final : public SystemContainer<IManageFactionDecisions, FactionDecision_Manager> {};

}  // namespace Kolvane
