#pragma once

namespace Kolvane {

class GameObject;

// Puts the factions and the player's domestic rule into the game scene.
void InstallFactions(GameObject& scene);

}  // namespace Kolvane
