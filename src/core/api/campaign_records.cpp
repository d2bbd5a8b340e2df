// The saved fields of the four records that belong to the core.
#include "capital/api/deity_class.h"
#include "core/api/happiness_data.h"
#include "core/api/map_data.h"
#include "core/api/mode_information.h"
#include "core/api/sacrifice_data.h"
#include "core/api/world_data.h"
#include "map/api/hex_coordinate.h"
#include "map/api/hex_save.h"
#include "map/api/monument_data.h"
#include "platform/serialization/field_list.h"

namespace Kolvane {

// These lists decide what a campaign keeps of its core records. A member added to MapData,
// WorldData, HappinessData or SacrificeData has to be added to its list as well, or its value is
// not saved, and a renamed one has to be renamed here too.
KOLVANE_FIELDS(MapData, "MapData", BasicMapData, RiverCoordinates, ExtraUnfoggedCoordinates, MonumentList)

KOLVANE_FIELDS(WorldData, "WorldData", lastVersion, modeInformation, sec, day, blightFired, blightIncrease,
               completeAttackCountdown, homePeace, alignmentValue, rivalValue, tapCount, tapQuota, tapReward,
               currentSecondTaps, tapMultiplier, AdministrationTapBonus, devFromTappingChanceBonus,
               totalAmountOfDevFromTapping, amountOfTimeDevWasGainedFromTapping, happinessFromTappingChanceBonus,
               assassinationTime, assassinationProbModifier, aggressiveExpansion, playerHealth, capital, localPrestige,
               extraPrestigeGain, VolcanoFired, InterdimensionalPortalFired, HappinessAllowsAttacking,
               rebSizeMultiplier, currentPlant, plantGrowthLevel, daysSinceRussetAttacked, campaignId)

KOLVANE_FIELDS(HappinessData, "HappinessData", happiness, happinessRegenLimit, happinessRegenValue, aggressiveExpansion,
               aggressiveExpansionLoss, baseAttackHappyLoss, bonusHappinessGainFromDefensiveWins,
               happiness_attack_requirement, greatestFaction, theEmpire, previousTheEmpire)

KOLVANE_FIELDS(SacrificeData, "SacrificeData", sacrificePercentageIncrease, extraSacrifice, sacrificeTier,
               AssassinationLeagueDiscount, deityCode, deityMultiplier, deitySatisfaction, deitySatisfactionRequirement,
               DeityInfo, commitTime, defaultCommitTime, committed)

WorldData::WorldData() : capital(MakeShared<Hex_Coordinate>(0, 0)) {}

// Reads through modeInformation without testing it, so that has to be set before this or
// difficulty is called. WorldData keeps no mode of its own, so a change in modeInformation shows
// here at once.
GameModes WorldData::gameMode() const { return modeInformation->CurrentGameMode; }

// Like the mode, this is read from modeInformation, which is saved as a single field of WorldData.
Difficulty WorldData::difficulty() const { return modeInformation->CurrentDifficulty; }

}  // namespace Kolvane
