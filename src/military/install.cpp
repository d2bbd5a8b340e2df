#include "military/install.h"

namespace Kolvane {

void InstallMilitary(GameObject& scene) {}

}  // namespace Kolvane
