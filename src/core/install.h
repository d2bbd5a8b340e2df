#pragma once

namespace Kolvane {

class GameObject;
class ServiceHandler;

// The data registry, and the handler that starts the scene's services.
ServiceHandler& InstallServiceFrame(GameObject& scene);
// The core's processors and controllers.
void InstallCoreServices(ServiceHandler& app);

// The main interface, the save, the game mode, the shared random numbers and the tutorial's state.
void InstallCampaign(GameObject& scene);
void InstallClock(GameObject& scene);
// Only when the program was started with --debug is there a button that opens it.
void InstallDebugPanel(GameObject& scene);

}  // namespace Kolvane
