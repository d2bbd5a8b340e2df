#include "online/install.h"

namespace Kolvane {

void InstallOnlineServices(ServiceHandler& app) {}

void InstallOnlineInMainMenu(GameObject& scene) {}

void InstallOnlineInCampaign(GameObject& scene) {}

}  // namespace Kolvane
