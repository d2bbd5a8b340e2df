#pragma once

#include "platform/base/enums.h"

namespace Kolvane {

// The story chains that a profile can unlock for its campaigns.
KOLVANE_ENUM(IncidentType, RevengeOfCruelRussets, PotatoPortal, WhiteCitadel, FingerRebellion, RedPurpleWar,
             ForgottenEye, TuberianWedding, GreenCivilWar);

}  // namespace Kolvane
