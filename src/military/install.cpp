#include "military/install.h"

#include "core/api/service_container.h"
#include "military/api/player_targets.h"

namespace Kolvane {

void InstallMilitary(GameObject& scene) { AddSystem<SystemContainer<IPlayerTargets, PlayerTargetsSystem>>(scene); }

}  // namespace Kolvane
