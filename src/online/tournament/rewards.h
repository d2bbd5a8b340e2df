#pragma once

namespace Kolvane {

class GameObject;

// The main menu's check for a tournament that has ended, which pays for the player's place in it once, and its panel.
void InstallTournamentRewards(GameObject& scene);

}  // namespace Kolvane
