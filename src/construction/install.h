#pragma once

namespace Kolvane {

class GameObject;

// Puts building, upgrading, colonising and chopping into the game scene.
void InstallConstruction(GameObject& scene);

}  // namespace Kolvane
