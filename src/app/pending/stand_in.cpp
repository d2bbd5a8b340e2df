/*
 * Collects install functions while the program's static objects are constructed, and runs them
 * later on the scene or the app.
 */
#include "app/pending/stand_in.h"

namespace Kolvane {
namespace {

template <class Target>
std::vector<void (*)(Target&)>& Installers() {
  static std::vector<void (*)(Target&)> installers;
  return installers;
}

}  // namespace

StandInInstaller::StandInInstaller(void (*install)(GameObject&)) { Installers<GameObject>().push_back(install); }

StandInInstaller::StandInInstaller(void (*install)(ServiceHandler&)) {
  Installers<ServiceHandler>().push_back(install);
}

void InstallStandIns(GameObject& scene) {
  for (const auto install : Installers<GameObject>()) install(scene);
}

void InstallStandIns(ServiceHandler& app) {
  for (const auto install : Installers<ServiceHandler>()) install(app);
}

}  // namespace Kolvane
