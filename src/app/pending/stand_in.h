#pragma once

#include "core/api/service_handler.h"

namespace Kolvane {

// Runs a function at the end of the game scene's building.
struct StandInInstaller {
  explicit StandInInstaller(void (*install)(GameObject& scene));
  explicit StandInInstaller(void (*install)(ServiceHandler& app));
};

// Installs the stand-in for a system, controller or processor that is not built yet:
//   const StandIn<AchievementsStandIn> kAchievements;
template <class Service>
struct StandIn {
  StandIn() {
    if constexpr (std::is_base_of_v<IProcessorService, Service>) {
      StandInInstaller(+[](ServiceHandler& app) { app.AddProcessor<Service>(); });
    } else if constexpr (std::is_base_of_v<IControllerService, Service>) {
      StandInInstaller(
          +[](ServiceHandler& app) { app.AddController<ControllerContainer<IInitializeService, Service>>(); });
    } else {
      StandInInstaller(+[](GameObject& scene) { AddSystem<SystemContainer<IInitializeService, Service>>(scene); });
    }
  }
};

void InstallStandIns(GameObject& scene);
void InstallStandIns(ServiceHandler& app);

}  // namespace Kolvane
