/*
 * Names the kinds of advanced weapon; MilitaryData's stock is indexed by them.
 */
#pragma once

#include "platform/base/enums.h"

namespace Kolvane {

KOLVANE_ENUM(WeaponryTypes, PotomicBomb, AntimatterMissile, BlightBioweapon);

}  // namespace Kolvane
