#pragma once

namespace Kolvane {

class GameObject;

// Puts the three research trees into the game scene.
void InstallResearch(GameObject& scene);

}  // namespace Kolvane
