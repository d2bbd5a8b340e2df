#include "platform/host/sdl/texture_cache.h"

namespace Kolvane {
namespace {

constexpr long kFramesKept = 1800;
constexpr long kPixelBudget = 24'000'000;

}  // namespace

Texture TextureCache::Upload(const SdlSurface& surface) {
  if (!surface) return {};
  SdlTexture handle(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!handle) return {};
  SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  pixels_ += static_cast<long>(surface->w) * surface->h;
  return {std::move(handle), surface->w, surface->h};
}

void TextureCache::ForgetUnusedSince(long frame) {
  const auto forget = [&](const auto& entry) {
    const Texture& texture = entry.second;
    if (texture.lastUsed >= frame) return false;
    pixels_ -= static_cast<long>(texture.width) * texture.height;
    return true;
  };
  std::apply([&](auto&... shelf) { (std::erase_if(shelf, forget), ...); }, shelves_);
}

void TextureCache::EndFrame() {
  if (pixels_ > kPixelBudget) {
    ForgetUnusedSince(frame_);
  } else if (frame_ % kFramesKept == 0) {
    ForgetUnusedSince(frame_ - kFramesKept);
  }
  ++frame_;
}

}  // namespace Kolvane
