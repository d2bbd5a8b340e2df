#pragma once

#include <optional>

#include "menu/economy/purchase.h"

namespace Kolvane {

// What a reward of that unit is paid in. Gold wins when a unit names both.
std::optional<PurchaseObject::Currency> CurrencyNamedBy(const std::string& unit);

// The service that pays the daily rewards, with their table and their claim panel.
void InstallDailyRewards(GameObject& scene);
// Opens the claim panel, and wears a badge while a reward is waiting.
Node DailyRewardsButton();

}  // namespace Kolvane
