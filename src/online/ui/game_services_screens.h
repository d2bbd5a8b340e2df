#pragma once

namespace Kolvane {

// Each is built afresh, over whichever scene is loaded.
void ShowAchievementsScreen();
void ShowLeaderboardsScreen();

}  // namespace Kolvane
