#pragma once

// What the main menu places to reach the online screens, which `InstallOnlineInMainMenu` puts into its scene.
namespace Kolvane {

class Node;

// Round buttons with a word on them. The first and the last wear a badge when they want attention.
Node NewsButton();
Node AchievementsButton();
Node LeaderboardsButton();
Node CloudSaveButton();

// The consent switches and the way to the consent dialog, for the main menu's settings.
Node PrivacySettings();

// Its main button starts the run through the scene's `IWorldMenu`.
void OpenTournamentScreen();

}  // namespace Kolvane
