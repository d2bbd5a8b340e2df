#pragma once

#include <optional>

#include "platform/host/host.h"
#include "platform/host/sdl/sdl_handles.h"

namespace Kolvane {

// The game's view of an SDL event, if it has one. The mouse reports in the window's `points`, which
// on a dense display are larger than its `pixels`.
std::optional<HostEvent> Translate(const SDL_Event& event, WindowSize points, WindowSize pixels);

// Whether the player did something, or the window changed: either way the window goes back to its full pace.
bool Stirs(const SDL_Event& event);
// Whether what the window shows may be gone or out of place, so that the next frame is drawn even if it is like the
// last.
bool LosesPicture(const SDL_Event& event);

}  // namespace Kolvane
