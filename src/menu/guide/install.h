#pragma once

namespace Kolvane {

class GameObject;
class ServiceHandler;

// The controller that opens and closes the guide.
void InstallGuideService(ServiceHandler& app);
// The guide's own scene.
void InstallGuide(GameObject& scene);
// Its button on the game screen.
void InstallGuideButton();

}  // namespace Kolvane
