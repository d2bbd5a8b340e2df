#pragma once

#include "platform/host/sdl/sdl_handles.h"

namespace Kolvane {

// The renderer that draws in the game's window: the graphics hardware's where there is some, and otherwise SDL's own
// software renderer. Where OpenGL is drawn by the processor too (a virtual machine, a remote desktop), SDL's renderer
// draws the same frames for a fraction of the processor time. SDL_RENDER_DRIVER, when set, has the last word.
SdlRenderer CreateWindowRenderer(SDL_Window* window);

}  // namespace Kolvane
