#pragma once

#include "theme/node.h"

namespace Kolvane {

// The service that pays the daily rewards, with their table and their claim panel.
void InstallDailyRewards(GameObject& scene);
// Opens the claim panel, and wears a badge while a reward is waiting.
Node DailyRewardsButton();

}  // namespace Kolvane
