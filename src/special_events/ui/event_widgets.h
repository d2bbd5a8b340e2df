#pragma once

#include <functional>
#include <string>
#include <vector>

#include "theme/node.h"

namespace Kolvane {

// What the special events' menus have in common.

// "Details" and "Rewards", side by side.
Node SectionButtons(std::function<void()> showDetails, std::function<void()> showRewards);
// Shows one of the two sections, and lights up its button.
void ShowSection(Widget& buttons, Widget& details, Widget& rewards, bool showRewards);

// A card with a heading over its lines.
Node RewardCard(std::string icon, std::string heading, const std::vector<std::string>& lines);
// `Into` gives its text.
Node Countdown();

}  // namespace Kolvane
