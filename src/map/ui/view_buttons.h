#pragma once

namespace Kolvane {

// The three buttons at the edge of the map that switch its view.
void AddViewButtons();

}  // namespace Kolvane
