#pragma once

#include "platform/base/enums.h"

namespace Kolvane {

// What visitors and the merchant give and take. A visitor's message shows these names, with blanks for underscores.
KOLVANE_ENUM(ResourceEnum, No_Resource, Potatoes, Development_Cap, Military_Research_Points, Stability_Research_Points,
             Intatergence_Research_Points, Random_Research_Points, Happiness, Force_Limit, Rivalry_Points,
             Alignment_Points, Salt, FreeBuilders, FreeSpies, Building_Upgrade, New_Building,
             Exploit_Development_Reward, Looting, PolicySlot, Sacrifice_Static, Sacrifice_Percentage, Happiness_Cap,
             Life);

}  // namespace Kolvane
