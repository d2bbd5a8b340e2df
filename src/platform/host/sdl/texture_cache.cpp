/*
 * Uploads rasterised orders as SDL textures and decides when to drop them. Textures are stamped
 * with the frame that last used them, and EndFrame weighs the running pixel counts against the
 * budgets to choose what goes. Fitted copies are kept apart, under the serial of the texture they
 * were made from, and count towards neither budget. EndFrame belongs after the frame's last use of
 * a texture, since it may destroy what Get and Fitted returned.
 */
#include "platform/host/sdl/texture_cache.h"

#include <algorithm>
#include <vector>

#include "platform/render/pictures.h"

namespace Kolvane {
namespace {

// Also the interval between sweeps: a texture last used in frame 10 survives the one at 1800,
// since 10 is not below 0, and goes at 3600.
constexpr long kFramesKept = 1800;
// About 96 MB at four bytes a pixel.
constexpr long kPixelBudget = 24'000'000;
// A downloaded picture is large and can be drawn again from its bytes, so a long list of them is not kept out of view:
// only about a screenful of them stays.
constexpr long kDownloadedPixelBudget = 2'000'000;

// The smallest rectangle outside which every pixel of the renderer's target is clear: copying only that part with
// blending leaves the same picture. The whole target when it cannot be read.
SDL_Rect CoveredPart(SDL_Renderer* renderer, int width, int height) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) {
    return {0, 0, width, height};
  }
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const Uint32* row = pixels.data() + static_cast<std::size_t>(y) * width;
    const auto shows = [](Uint32 pixel) { return (pixel >> 24) != 0; };
    const Uint32* first = std::find_if(row, row + width, shows);
    if (first == row + width) continue;
    // Searching backwards, base() gives the place just after the last visible pixel. In a row
    // where pixels 2 to 5 show, first is 2 and last is 6, so the width is 4.
    const Uint32* last =
        std::find_if(std::make_reverse_iterator(row + width), std::make_reverse_iterator(row), shows).base();
    left = std::min(left, static_cast<int>(first - row));
    right = std::max(right, static_cast<int>(last - row));
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return {};
  return {left, top, right - left, bottom - top + 1};
}

}  // namespace

void SetTint(const Texture& texture, SDL_Color tint) {
  SDL_SetTextureColorMod(texture.handle.get(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture.handle.get(), tint.a);
}

Texture TextureCache::Upload(const SdlSurface& surface) {
  // Get stores the empty texture like any other, so a failed order is not tried again in each
  // frame that asks for it. Its size of zero leaves the pixel counts right when it is dropped.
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
  // Whatever shapes the copy must be in this key, or two different fittings would share one. The
  // serial stands for the texture because an address could be used again.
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
  // The new target's content is undefined, so the copy must replace it, alpha included, instead of
  // blending with it. The blending that Upload set is restored below.
  SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopyEx(renderer_, texture.handle.get(), &fitting.source, nullptr, 0, nullptr, fitting.flip);
  // Reads from the current target, so it has to run before the target is set back.
  const SDL_Rect covered = CoveredPart(renderer_, fitting.width, fitting.height);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
  return {std::move(copy), fitting.width, fitting.height, 0, 0, covered};
}

bool TextureCache::IsDownload(const PictureOrder& order) { return !order.picture->encoded.empty(); }

void TextureCache::ForgetUnusedSince(long frame, bool downloadsOnly) {
  const auto forget = [&](const auto& entry) {
    const Texture& texture = entry.second;
    const bool download = IsDownload(entry.first);
    if (texture.lastUsed >= frame || (downloadsOnly && !download)) return false;
    // Returning true drops the entry, so its pixels must leave the counts here.
    pixels_ -= PixelsOf(texture);
    if (download) downloadedPixels_ -= PixelsOf(texture);
    return true;
  };
  std::apply([&](auto&... shelf) { (std::erase_if(shelf, forget), ...); }, shelves_);
}

void TextureCache::EndFrame() {
  std::erase_if(fitted_, [this](const auto& entry) { return entry.second.lastUsed < frame_; });
  if (pixels_ > kPixelBudget) {
    // What the frame just used stays even when it alone exceeds the budget; dropping it would mean
    // rasterising it again in the next frame.
    ForgetUnusedSince(frame_);
  } else if (downloadedPixels_ > kDownloadedPixelBudget) {
    ForgetUnusedSince(frame_, true);
  } else if (frame_ % kFramesKept == 0) {
    ForgetUnusedSince(frame_ - kFramesKept);
  }
  ++frame_;
}

}  // namespace Kolvane
