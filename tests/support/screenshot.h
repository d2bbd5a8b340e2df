#pragma once

// What the game drew, read back pixel by pixel. Only for the tests that have the window library's headers.

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "playtest/driver.h"

namespace Kolvane {

class Screenshot {
 public:
  using Color = int[3];

  // Tests run side by side, each in a process of its own, so the file is named for the process.
  explicit Screenshot(Driver& game) {
    const std::string name = "shot-" + std::to_string(getpid()) + ".png";
    const std::string path = (std::filesystem::path(testing::TempDir()) / name).string();
    game.Shot(path);
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    std::filesystem::remove(path);
    if (loaded) shot_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!shot_) ADD_FAILURE() << "Could not read " << path;
  }

  explicit operator bool() const { return shot_ != nullptr; }
  int width() const { return shot_->w; }

  // Whether each channel of the pixel is within `shades` of the colour's.
  bool IsNear(int x, int y, const Color& color, int shades) const {
    const Uint8* pixel = Pixel(x, y);
    for (int channel = 0; channel < 3; ++channel) {
      if (std::abs(pixel[channel] - color[channel]) >= shades) return false;
    }
    return true;
  }

  // Whether the two pictures, of one size, agree at this pixel.
  bool SameAt(const Screenshot& other, int x, int y) const {
    return std::equal(Pixel(x, y), Pixel(x, y) + 3, other.Pixel(x, y));
  }

 private:
  const Uint8* Pixel(int x, int y) const { return static_cast<const Uint8*>(shot_->pixels) + y * shot_->pitch + 3 * x; }

  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  Surface shot_{nullptr, SDL_FreeSurface};
};

}  // namespace Kolvane
