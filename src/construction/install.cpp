#include "construction/install.h"

namespace Kolvane {

void InstallConstruction(GameObject& scene) {}

}  // namespace Kolvane
