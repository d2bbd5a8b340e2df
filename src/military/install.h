#pragma once

namespace Kolvane {

class GameObject;

// Puts troops, battles, raids and sieges into the game scene.
void InstallMilitary(GameObject& scene);

}  // namespace Kolvane
