#pragma once

namespace Kolvane {

// Makes the game's three scenes known to the engine. The game begins in the one with build index 0.
void RegisterScenes();

}  // namespace Kolvane
