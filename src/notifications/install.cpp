#include "notifications/install.h"

namespace Kolvane {

void InstallNotifications(GameObject& scene) {}

}  // namespace Kolvane
