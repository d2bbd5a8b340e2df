#pragma once

namespace Kolvane {

class GameObject;

// The menu that ends a tournament run, in the game scene.
void InstallTournamentRunSummary(GameObject& scene);

}  // namespace Kolvane
