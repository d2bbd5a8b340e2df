/*
 * Gives SDL's raw pointers owners that release them with the matching SDL function.
 */
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/base/errors.h"

namespace Kolvane {

template <auto Free>
struct SdlDeleter {
  void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using SdlHandle = std::unique_ptr<T, SdlDeleter<Free>>;

using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;
using SdlTexture = SdlHandle<SDL_Texture, SDL_DestroyTexture>;
using SdlRenderer = SdlHandle<SDL_Renderer, SDL_DestroyRenderer>;
using SdlWindow = SdlHandle<SDL_Window, SDL_DestroyWindow>;

// SDL_GetError tells of the latest failure, so call this before another SDL call can replace the
// message.
[[noreturn]] inline void ThrowSdlError(const std::string& what) { throw Error(what + ": " + SDL_GetError()); }

}  // namespace Kolvane
