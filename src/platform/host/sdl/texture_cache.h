#pragma once

#include <map>
#include <tuple>

#include "platform/host/sdl/rasteriser.h"

namespace Kolvane {

struct Texture {
  SdlTexture handle;  // null when it could not be made
  int width = 0;
  int height = 0;
  long lastUsed = 0;
};

// Rasterises each order once, and forgets the textures that have gone out of use.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Valid until the end of the frame.
  template <class Order>
  const Texture& Get(const Order& order) {
    const auto [entry, added] = std::get<Shelf<Order>>(shelves_).try_emplace(order);
    if (added) entry->second = Upload(Rasterise(order));
    entry->second.lastUsed = frame_;
    return entry->second;
  }

  void EndFrame();

 private:
  template <class Order>
  using Shelf = std::map<Order, Texture>;

  Texture Upload(const SdlSurface& surface);
  void ForgetUnusedSince(long frame);

  SDL_Renderer* renderer_;
  std::tuple<Shelf<PictureOrder>, Shelf<MaskOrder>, Shelf<TextOrder>> shelves_;
  long frame_ = 0;
  long pixels_ = 0;
};

}  // namespace Kolvane
