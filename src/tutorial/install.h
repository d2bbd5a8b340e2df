#pragma once

namespace Kolvane {

class GameObject;

// Gives the scene's tutorial service its sequencer and its overlay.
void InstallTutorials(GameObject& scene);

}  // namespace Kolvane
