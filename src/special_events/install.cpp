#include "special_events/install.h"

namespace Kolvane {

void InstallSpecialEvents(GameObject& scene) {}

}  // namespace Kolvane
