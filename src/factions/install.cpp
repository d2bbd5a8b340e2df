#include "factions/install.h"

namespace Kolvane {

void InstallFactions(GameObject& scene) {}

}  // namespace Kolvane
