#include "platform/host/sdl/texture_cache.h"

namespace Kolvane {
namespace {

constexpr long kFramesKept = 1800;
constexpr long kPixelBudget = 24'000'000;

}  // namespace

void SetTint(const Texture& texture, SDL_Color tint) {
  SDL_SetTextureColorMod(texture.handle.get(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture.handle.get(), tint.a);
}

Texture TextureCache::Upload(const SdlSurface& surface) {
  if (!surface) return {};
  SdlTexture handle(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!handle) return {};
  SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  pixels_ += static_cast<long>(surface->w) * surface->h;
  return {std::move(handle), surface->w, surface->h, frame_, ++lastSerial_};
}

const Texture& TextureCache::Fitted(const Texture& texture, const Fitting& fitting) {
  const auto& [source, width, height, flip, tint] = fitting;
  const auto [entry, added] = fitted_.try_emplace(
      {texture.serial, source.x, source.y, source.w, source.h, width, height, flip, tint.r, tint.g, tint.b, tint.a});
  if (added) entry->second = Fit(texture, fitting);
  entry->second.lastUsed = frame_;
  return entry->second;
}

Texture TextureCache::Fit(const Texture& texture, const Fitting& fitting) {
  SdlTexture copy(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, fitting.width, fitting.height));
  if (!copy || SDL_SetRenderTarget(renderer_, copy.get()) != 0) return {};
  SetTint(texture, fitting.tint);
  SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopyEx(renderer_, texture.handle.get(), &fitting.source, nullptr, 0, nullptr, fitting.flip);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
  return {std::move(copy), fitting.width, fitting.height};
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
  std::erase_if(fitted_, [this](const auto& entry) { return entry.second.lastUsed < frame_; });
  if (pixels_ > kPixelBudget) {
    ForgetUnusedSince(frame_);
  } else if (frame_ % kFramesKept == 0) {
    ForgetUnusedSince(frame_ - kFramesKept);
  }
  ++frame_;
}

}  // namespace Kolvane
