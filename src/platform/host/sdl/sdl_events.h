#pragma once

#include <optional>

#include "platform/host/host.h"
#include "platform/host/sdl/sdl_handles.h"

namespace Kolvane {

// The game's view of an SDL event, if it has one. The mouse reports in the window's `points`, which
// on a dense display are larger than its `pixels`.
std::optional<HostEvent> Translate(const SDL_Event& event, WindowSize points, WindowSize pixels);

}  // namespace Kolvane
