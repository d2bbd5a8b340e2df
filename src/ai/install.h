#pragma once

namespace Kolvane {

class GameObject;

// Puts the computer factions, diplomacy and espionage into the game scene.
void InstallAi(GameObject& scene);

}  // namespace Kolvane
