#include "research/install.h"

namespace Kolvane {

void InstallResearch(GameObject& scene) {}

}  // namespace Kolvane
