#pragma once

namespace Kolvane {

class GameObject;

// Puts the counters, the sacrifice, the court and the end of a campaign into the game scene.
void InstallCapital(GameObject& scene);

}  // namespace Kolvane
