#pragma once

namespace Kolvane {

class GameObject;
class ServiceHandler;

void InstallMilitaryServices(ServiceHandler& app);
// Puts troops, battles, raids, sieges, missiles and their menus into the game scene.
void InstallMilitary(GameObject& scene);

}  // namespace Kolvane
