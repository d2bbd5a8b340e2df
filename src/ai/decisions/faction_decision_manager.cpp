/*
 * Starts the recurring checks that drive the computer factions and lets each active one choose its
 * next action by a weighted draw. InitializeService starts the checks, applies the mode options to
 * a new campaign only and schedules the choice of relations if it is still to be made. From then
 * on the decision check calls DecideAction for the active factions other than Russet, which tests
 * the actions, turns weights and the faction's state into tickets and runs the winner.
 */
#include "ai/decisions/faction_decision_manager.h"

#include <algorithm>

#include "ai/api/ai_base_values.h"
#include "ai/decisions/choosing_relations.h"
#include "ai/decisions/lottery.h"
#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "core/api/faction_descriptions.h"
#include "core/api/mode_information.h"
#include "core/api/time_left.h"
#include "factions/api/faction_data.h"
#include "factions/api/factions_potato_check.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

// Whole steps only: a saltiness of 50 adds 50 / 8 = 6 train tickets.
constexpr int kSaltinessPerTrainTicket = 8;
// A stock of 1200 potatoes takes away 2 farm tickets, so a rich faction farms less often.
constexpr int kPotatoesPerLostFarmTicket = 500;

class FactionDecisionCheck final : public Second20Check {
  void DoCheck() override {
    FactionTable().ForEachNonRussetActiveFaction(
        [](Factions faction, FactionData&) { GetSystem<IManageFactionDecisions>().DecideAction(faction); });
  }
};

// Must run once in a campaign, because nearly all of it adds to what the record holds and a second
// run would stack the bonuses.
void ApplyModeOptions(Factions faction, FactionData& record) {
  const GameModeCustomizationOptions& options = CampaignOptions();
  record.SaltGain += options.factionSaltGain;
  record.extraRebellionModifier += options.rebellionSizeModifier;
  GetData<FactionOverarchingData>().addAllAttack(faction, options.enemyAPModifier);
  GetData<FactionOverarchingData>().addAllHealth(faction, options.enemyHPModifier);
  record.extraTroopLimit += options.enemyMaxTroopsBonus;
  record.Colonists += options.enemyBonusColonizers;
  record.Builders += options.enemyBonusBuilders;
  // Set and not added, so the option replaces whatever stock the faction had.
  record.Potatoes = options.enemyStartingPotatoes;
  record.trainAmount += options.enemyTrainAmount;
  record.attackRussetBonusProbability += options.enemyAttackRussetsAmount;
}

bool AnyComputerFactionHasRival() {
  return std::ranges::any_of(kOriginalComputerFactions,
                             [](Factions faction) { return FactionOf(faction).Rival != Factions::NoFaction; });
}

}  // namespace

void FactionDecision_Manager::InitializeService() {
  StartCheck<FactionDecisionCheck>();
  StartCheck<FactionsPotatoCheck>();
  if (!IsContinuedCampaign()) FactionTable().ForEachNonRussetActiveFaction(ApplyModeOptions);

  // The day alone does not tell: its automatic save is written just before the choice.
  const bool wasDue = DataReference::Day() >= SET_ALIGNMENT_AND_FACTION_WAIT_TIME / kSecondsPerDay;
  // Both conditions are needed: a campaign saved on the due day but before the choice has no
  // rivals yet and must still get the check. Whatever is added below this return is skipped once
  // relations exist.
  if (wasDue && AnyComputerFactionHasRival()) return;
  StartCheck<CheckForChoosingRelations>(SET_ALIGNMENT_AND_FACTION_WAIT_TIME);
}

void FactionDecision_Manager::DecideAction(Factions faction) {
  // The build action remembers the outcome of this test for its DoAction, so the test and the
  // action must be for the same faction with no other faction tested between them.
  const bool build = BuildAction_.IsActionAppropriate(faction);
  const bool colonize = ColonizeAction_.IsActionAppropriate(faction);
  const bool train = TrainAction_.IsActionAppropriate(faction);
  const bool research = ResearchAction_.IsActionAppropriate(faction);

  const AI_Base_Values& weights = FactionDescriptions().Behaviour(faction);
  const FactionData& record = FactionOf(faction);
  const int trainTickets = weights.Train + record.saltiness / kSaltinessPerTrainTicket;
  const int farmTickets = weights.Farm - record.Potatoes / kPotatoesPerLostFarmTicket;
  // Shows the weights before the tests are applied: a barred action can appear with tickets that
  // it does not hold in the draw.
  Log::Info("{0} decision value: Build: {1}, Colonize: {2}, Train: {3}, Research: {4}, Farm: {5}", faction,
            weights.Build, weights.Colonize, trainTickets, weights.Research, farmTickets);

  // The order must match the Actions enum, since the winning index is cast to it. Farming keeps at
  // least one ticket, so there is something to draw even when the other four are barred.
  const int winner = DrawTicket({build ? weights.Build : 0, colonize ? weights.Colonize : 0, train ? trainTickets : 0,
                                 research ? weights.Research : 0, std::max(farmTickets, 1)});
  ActionFor(static_cast<Actions>(winner)).DoAction(faction);
}

IManageFactionAction& FactionDecision_Manager::ActionFor(Actions action) {
  switch (action) {
    case Actions::Build:
      return BuildAction_;
    case Actions::Colonize:
      return ColonizeAction_;
    case Actions::Train:
      return TrainAction_;
    case Actions::Research:
      return ResearchAction_;
    // Farming shares the final return, which also catches a value outside the enum.
    case Actions::Farm:
      break;
  }
  return FarmAction_;
}

}  // namespace Kolvane
