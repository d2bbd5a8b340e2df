/*
 * Turns the custom-game options into one prestige multiplier and reaches the running campaign's
 * settings through the set-up system. The two shortcuts ask that system on every call and cache
 * nothing, so they follow whatever it reports at that moment. Both need that system to have
 * started.
 */
#include "core/api/mode_information.h"

#include "platform/serialization/field_list.h"

namespace Kolvane {

KOLVANE_FIELDS(ModeInformation, "ModeInformation", PrestigeMultiplier, CurrentGameMode, CurrentDifficulty, Options)
KOLVANE_FIELDS(GameModeCustomizationOptions, "ModeInformation+GameModeCustomizationOptions", FirstExpansionEnabled,
               SecondExpansionEnabled, IncidentsDisabled, TimeVictory, cityGenerationCount, monumentProbability,
               baseBlightGain, sacrificeMultiplier, factionSaltGain, rebellionSizeModifier, enemyAPModifier,
               enemyHPModifier, enemyMaxTroopsBonus, enemyStartingTroopsModifier, enemyBonusColonizers,
               enemyBonusBuilders, enemyStartingPotatoes, enemyBonusPotatoGainModifier, enemyTrainAmount,
               enemyAttackRussetsAmount, blightedFactionDifficultyModifier)

ModeInformation::ModeInformation(const ModeInformation& info, float newPrestigeMultiplier) : ModeInformation(info) {
  PrestigeMultiplier = newPrestigeMultiplier;
}

float GameModeCustomizationOptions::prestigeGain() const {
  float gain = 1;
  // Multiplies in one factor per option, so a single option below its floor makes the whole
  // product 0 whatever the others add. A baseBlightGain of 10.5 gives 1 + 10.5 * 0.01 = 1.105,
  // while 9 gives 0.
  const auto weigh = [&gain](auto option, int floor, float weight) {
    gain *= option < floor ? 0 : 1 + static_cast<float>(option) * weight;
  };
  weigh(baseBlightGain, 10, 0.01f);
  weigh(sacrificeMultiplier, 1, 0.01f);
  // Shifted by one so that -1 is neutral: it becomes 0 and the factor is 1, while -2 falls below
  // the floor.
  weigh(factionSaltGain + 1, 0, 0.01f);
  weigh(rebellionSizeModifier, 0, 0.01f);
  weigh(enemyAPModifier, 0, 0.001f);
  weigh(enemyHPModifier, 0, 0.001f);
  weigh(enemyMaxTroopsBonus, 0, 0.001f);
  weigh(enemyStartingTroopsModifier, 0, 0.01f);
  weigh(enemyBonusColonizers, 0, 0.01f);
  weigh(enemyBonusBuilders, 0, 0.01f);
  weigh(enemyStartingPotatoes, 0, 0.001f);
  weigh(enemyBonusPotatoGainModifier, 0, 0.001f);
  weigh(enemyTrainAmount, 0, 0.001f);
  weigh(enemyAttackRussetsAmount, 0, 0.005f);
  weigh(blightedFactionDifficultyModifier, 1, 0.001f);
  return gain;
}

GameModes CampaignMode() { return GetSystem<IManageGameModeSetUp>().ModeInfo().CurrentGameMode; }

// Options must be set, as a default ModeInformation holds none to dereference.
const GameModeCustomizationOptions& CampaignOptions() { return *GetSystem<IManageGameModeSetUp>().ModeInfo().Options; }

}  // namespace Kolvane
