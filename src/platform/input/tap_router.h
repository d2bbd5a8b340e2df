#pragma once

namespace Kolvane {

// Offers this frame's first finger and the wheel to the widgets, and what they leave to the world's hit areas.
void RouteTaps();

}  // namespace Kolvane
