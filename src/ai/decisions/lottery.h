#pragma once

#include <vector>

namespace Kolvane {

// Each entry holds so many tickets, or none if that is below 1. Draws one and tells whose it was; -1 when there is
// none.
int DrawTicket(const std::vector<int>& tickets);

}  // namespace Kolvane
