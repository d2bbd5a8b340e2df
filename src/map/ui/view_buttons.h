#pragma once

namespace Kolvane {

class GameObject;

// The three buttons at the edge of the map that switch its view.
void BuildViewButtons(GameObject& scene);

}  // namespace Kolvane
