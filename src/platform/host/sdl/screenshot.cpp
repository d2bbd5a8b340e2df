/*
 * Paints draw lists with SDL's software renderer into a surface in memory, which is then left
 * there or saved as a PNG. One Offscreen serves successive calls and is rebuilt only when another
 * size is asked for.
 */
#include <SDL2/SDL_image.h>

#include <optional>

#include "platform/host/host.h"
#include "platform/host/sdl/painter.h"

namespace Kolvane {
namespace {

// A window-sized surface with a software renderer on it.
class Offscreen {
 public:
  explicit Offscreen(WindowSize size)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        painter_(renderer_.get()) {
    if (!renderer_) ThrowSdlError("There is no room for a screenshot");
  }

  bool HasSize(WindowSize size) const { return surface_->w == size.width && surface_->h == size.height; }

  SDL_Surface* Paint(const DrawList& list) {
    painter_.Paint(list);
    // SDL may batch its drawing commands; without the flush the surface could be read before they
    // are carried out.
    SDL_RenderFlush(renderer_.get());
    return surface_.get();
  }

 private:
  // The order matters: the renderer draws on the surface and the painter uses the renderer, so
  // they are destroyed in reverse.
  SdlSurface surface_;
  SdlRenderer renderer_;
  Painter painter_;
};

// Kept between calls for the sake of its textures.
Offscreen& OffscreenOf(WindowSize size) {
  static std::optional<Offscreen> offscreen;
  if (!offscreen || !offscreen->HasSize(size)) offscreen.emplace(size);
  return *offscreen;
}

}  // namespace

void DrawOffscreen(const DrawList& list, WindowSize size) { OffscreenOf(size).Paint(list); }

void SaveScreenshot(const DrawList& list, WindowSize size, const std::string& path) {
  if (IMG_SavePNG(OffscreenOf(size).Paint(list), path.c_str()) != 0) {
    ThrowSdlError("Could not write " + path);
  }
}

}  // namespace Kolvane
