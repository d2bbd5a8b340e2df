#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace Kolvane {

// Draws a winding river from the shore that faces `sea` through the centres of its tiles.
GameObject& BuildRiverLine(GameObject& parent, Vec2 sea, const std::vector<Vec2>& tiles);

}  // namespace Kolvane
