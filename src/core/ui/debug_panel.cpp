#include "core/install.h"
namespace Kolvane {
void InstallDebugPanel(GameObject& scene) {}
}  // namespace Kolvane
