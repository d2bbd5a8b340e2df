#pragma once

namespace Kolvane {

class GameObject;

// The camera, the map's services, the ring and the view buttons.
void InstallMap(GameObject& scene);

}  // namespace Kolvane
