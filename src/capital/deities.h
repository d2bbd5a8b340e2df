#pragma once

#include "capital/api/deity_class.h"
#include "platform/base/shared.h"

namespace Kolvane {

inline constexpr int kSacrificeTiers = 3;

// The deity of a new campaign, with none of its effects applied yet. An unknown code gives Kennebec.
Shared<DeityClass> MakeDeity(int deityCode);
// The one that the running campaign serves.
Deities CampaignDeity();

}  // namespace Kolvane
