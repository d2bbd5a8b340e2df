#pragma once

#include "platform/base/enums.h"

namespace Kolvane {

// What a faction's modifier can change. Saves store the numbers.
KOLVANE_ENUM(FactionModifierEffects, InfantryAP, InfantryHP, RangedAP, RangedHP, ArtilleryAP, ArtilleryHP, DieBonus,
             AllAP, AllHP, SaltinessGain, SpyTimeDefensePercentage, TrainAddition, SaltValue, DevelopmentEfficiency,
             PlayerSpyTimePercentage, ForceLimit, AllSaltValueGain, TapGain, Sacrifice, RebellionSizePercent,
             HappinessGain, FarmGain, RebellionSizeGain, Truce, IgnoreLastAttacked);

}  // namespace Kolvane
