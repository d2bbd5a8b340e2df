#include "platform/host/sdl/window_renderer.h"

#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "platform/base/strings.h"

namespace Kolvane {
namespace {

// What OpenGL drivers that draw on the processor call themselves.
constexpr std::array<std::string_view, 5> kSoftwareOpenGl{"llvmpipe", "softpipe", "swrast", "software", "gdi generic"};

// Asks the OpenGL that the renderer has just made current on its window.
bool DrawsOpenGlOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString && SDL_GL_GetCurrentContext() ? getString(GL_RENDERER) : nullptr;
  if (!name) return false;
  const std::string lowered = ToLower(reinterpret_cast<const char*>(name));
  return std::ranges::any_of(kSoftwareOpenGl, [&](std::string_view word) { return ContainsText(lowered, word); });
}

// Graphics hardware is reached through the kernel's devices for it. Without one, every OpenGL is drawn by the
// processor, and asking one would load a driver that keeps some sixty megabytes and a thread for each core to the end.
bool HasGraphicsDevice() {
  std::error_code error;
  return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidiactl", error);
}

}  // namespace

SdlRenderer CreateWindowRenderer(SDL_Window* window) {
  // Otherwise SDL's software renderer would hand each finished frame to OpenGL to be shown, the cost that it spares.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool asked = hint && *hint;
  SdlRenderer renderer;
  if (asked || HasGraphicsDevice()) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
  if (renderer && !asked && DrawsOpenGlOnTheProcessor(renderer.get())) renderer.reset();
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) ThrowSdlError("The window cannot be drawn in");
  return renderer;
}

}  // namespace Kolvane
