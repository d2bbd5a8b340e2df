#pragma once

namespace Kolvane {

class GameObject;

// Under a menu every known province hides all that it shows, which would leave only sea around the menu. This draws the
// bare landscape meanwhile: ground, coast, borders, decoration, cities and landmarks, but nothing that moves or acts.
void AddLandscapeUnderMenus(GameObject& scene);

}  // namespace Kolvane
