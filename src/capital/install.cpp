#include "capital/install.h"

namespace Kolvane {

void InstallCapital(GameObject& scene) {}

}  // namespace Kolvane
