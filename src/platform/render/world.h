#pragma once

namespace Kolvane {

class DrawList;
class GameObject;

// Draws the renderers that the main camera sees, in their order.
void DrawWorld(DrawList& list);

// Draws the renderers on and below `root`, with the list's origin at the root, one of its units for a world unit, and
// what is up in the world up on the canvas. To keep them off the map, give the root a `SortingGroup` that is
// `drawnElsewhere`.
void DrawRenderers(DrawList& list, GameObject& root);

}  // namespace Kolvane
