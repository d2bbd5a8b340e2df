#include "ai/install.h"

namespace Kolvane {

void InstallAi(GameObject& scene) {}

}  // namespace Kolvane
