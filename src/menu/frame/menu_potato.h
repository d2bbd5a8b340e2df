#pragma once

#include "theme/node.h"

// The leader as the main menu shows him. There is one figure, which goes to whichever screen is open.
namespace Kolvane {

class Potato_Rig_Controller;

Potato_Rig_Controller& AddMenuPotato(GameObject& scene);
// Plays a motion that ends by itself, such as "Cheer".
void PlayMotion(Potato_Rig_Controller& potato, const char* motion);

// The figure stands here, and waves, whenever this is shown.
Node PotatoStand(Potato_Rig_Controller& potato, float height);

}  // namespace Kolvane
