#pragma once

#include "platform/base/enums.h"

namespace Kolvane {

// The skills bought with prestige. A skill's value is also its node's id in the skill tree, and is saved in profiles.
KOLVANE_ENUM(SkillType, NO_SKILL, InfHP1, InfAP1, RangeAP1, RangeHP1, ArtHP1, ArtAP1, FortBuildTime, RegimentBuildTime,
             MilitaryResearchBuildTime, StabilityResearchBuildTime, IntatergenceResearchBuildTime, ManufactoryBuildTime,
             AdminCenterBuildTime, PrestigeGain1, PrestigeGain2, DevelopmentFromTappingChance,
             HappinessFromTappingChance, HappinessCap, DeitySacrificeCooldown1, StartingDevelopment, StartingPotatoes1,
             StartingTroopMax, StartingInfantry, StartingRanged, StartingArtillery, Looting1, Looting2, Survivors,
             InfHP2, InfAP2, RangeAP2, RangeHP2, ArtHP2, ArtAP2, FryChance, TapOutput1, TapOutput2,
             DeitySacrificeCooldown2, StartingPotatoes2, StartingPotatoes3, TotalDevCapGainedFromTapping1,
             TotalDevCapGainedFromTapping2, AssassinationDevastation, ExplorationMissionTime,
             ResearchEspionageMissionTime, DiplomacyMissionTime, Looting3, TapOutput3);

}  // namespace Kolvane
