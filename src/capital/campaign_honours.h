#pragma once

#include "capital/api/victory.h"

namespace Kolvane {

// The achievements and leaderboard scores that a campaign's end earns.
void AwardVictoryHonours(WinTypes type);
void AwardDefeatHonours();

}  // namespace Kolvane
