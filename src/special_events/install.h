#pragma once

namespace Kolvane {

class GameObject;

// Puts the special events, the blight and the wanderers into the game scene.
void InstallSpecialEvents(GameObject& scene);

}  // namespace Kolvane
