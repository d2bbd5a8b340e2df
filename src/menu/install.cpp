#include "menu/install.h"

namespace Kolvane {

void InstallMenuServices(ServiceHandler& app) {}

void InstallMainMenu(GameObject& scene) {}

void InstallMenuInCampaign(GameObject& scene) {}

}  // namespace Kolvane
