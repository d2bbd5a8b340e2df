#pragma once

#include "platform/base/enums.h"

namespace Kolvane {

// What a province's modifier can change. Nothing is applied: each rule sums the amounts that it cares about with
// Hex_Info::SumOfEffect. Saves store the numbers.
KOLVANE_ENUM(HexModifierEffects, AttackAP, AttackHP, DefendAP, DefendHP, SpyDefense, FarmGain, BuildTime, TrainAddition,
             InfAPAttack, InfHPAttack, RangeAPAttack, RangeHPAttack, ArtAPAttack, ArtHPAttack, InfAPDefend, InfHPDefend,
             RangeAPDefend, RangeHPDefend, ArtAPDefend, ArtHPDefend, NoBuild, NoColonize, RebellionSizeFromDevPercent,
             Variant, BlightNoRemoved, BlightGain, DevelopmentEfficiency);

}  // namespace Kolvane
