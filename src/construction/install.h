#pragma once

namespace Kolvane {

class GameObject;
class ServiceHandler;

// The buildings' tables and the development cost calculator.
void InstallConstructionServices(ServiceHandler& app);

// Puts building, upgrading, colonising and chopping into the game scene.
void InstallConstruction(GameObject& scene);

}  // namespace Kolvane
