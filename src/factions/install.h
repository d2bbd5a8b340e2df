#pragma once

namespace Kolvane {

class GameObject;
class ServiceHandler;

// The policy catalogue.
void InstallFactionServices(ServiceHandler& app);

// Puts the factions and the player's domestic rule into the game scene.
void InstallFactions(GameObject& scene);

// The small daily rules and the automatic save. They come after the other systems.
void InstallMiscChecks(GameObject& scene);

}  // namespace Kolvane
