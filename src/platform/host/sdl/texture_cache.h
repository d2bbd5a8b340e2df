#pragma once

#include <array>
#include <map>
#include <tuple>

#include "platform/host/sdl/rasteriser.h"

namespace Kolvane {

struct Texture {
  SdlTexture handle;  // null when it could not be made
  int width = 0;
  int height = 0;
  long lastUsed = 0;
  long serial = 0;     // never used again
  SDL_Rect covered{};  // of a fitted copy, the part that is not wholly clear
};

// A part of a texture, stretched, mirrored and tinted.
struct Fitting {
  SDL_Rect source;
  int width;
  int height;
  SDL_RendererFlip flip;
  SDL_Color tint;
};

void SetTint(const Texture& texture, SDL_Color tint);

// Rasterises each order once, and forgets the textures that have gone out of use.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Valid until the end of the frame.
  template <class Order>
  const Texture& Get(const Order& order) {
    const auto [entry, added] = std::get<Shelf<Order>>(shelves_).try_emplace(order);
    if (added) {
      entry->second = Upload(Rasterise(order));
      if (IsDownload(order)) downloadedPixels_ += PixelsOf(entry->second);
    }
    entry->second.lastUsed = frame_;
    return entry->second;
  }

  // The software renderer is several times quicker at a plain copy than at any other, so it gets copies that are fitted
  // beforehand. They are kept for as long as every frame uses them, and only their `covered` part needs copying.
  const Texture& Fitted(const Texture& texture, const Fitting& fitting);

  void EndFrame();

  // What the textures of downloaded pictures hold, in pixels.
  long DownloadedPixels() const { return downloadedPixels_; }

 private:
  template <class Order>
  using Shelf = std::map<Order, Texture>;

  Texture Upload(const SdlSurface& surface);
  Texture Fit(const Texture& texture, const Fitting& fitting);
  void ForgetUnusedSince(long frame, bool downloadsOnly = false);
  static bool IsDownload(const PictureOrder& order);
  static bool IsDownload(const MaskOrder&) { return false; }
  static bool IsDownload(const TextOrder&) { return false; }
  static long PixelsOf(const Texture& texture) { return static_cast<long>(texture.width) * texture.height; }

  SDL_Renderer* renderer_;
  std::tuple<Shelf<PictureOrder>, Shelf<MaskOrder>, Shelf<TextOrder>> shelves_;
  Shelf<std::array<long, 12>> fitted_;
  long lastSerial_ = 0;
  long frame_ = 0;
  long pixels_ = 0;
  long downloadedPixels_ = 0;
};

}  // namespace Kolvane
