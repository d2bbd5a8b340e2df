#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "platform/host/sdl/rasteriser.h"
#include "platform/host/sdl/texture_cache.h"
#include "platform/render/pictures.h"

namespace Kolvane {
namespace {

Uint32 PixelAt(const SdlSurface& surface, int x, int y) {
  return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
}

// A PNG whose left half is opaque red and whose right half is clear.
std::string HalfRedPng(int width, int height) {
  const SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(surface.get(), nullptr, 0);
  const SDL_Rect left{0, 0, width / 2, height};
  SDL_FillRect(surface.get(), &left, 0xFFFF0000);
  std::string bytes(1 << 20, '\0');
  SDL_RWops* file = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_EQ(IMG_SavePNG_RW(surface.get(), file, 0), 0);
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(file)));
  SDL_RWclose(file);
  return bytes;
}

TEST(RasteriserTest, ADownloadedPictureIsDecodedNoLargerThanItIsShown) {
  const PictureInfo& picture = *Pictures::Find(Pictures::FromBytes(HalfRedPng(1200, 400)));
  // Four sizes an octave, and never larger than the picture itself.
  EXPECT_EQ(OrderFor(picture, 0.1f, false).longerSide, 128);
  EXPECT_EQ(OrderFor(picture, 0.5f, false).longerSide, 609);
  EXPECT_EQ(OrderFor(picture, 3, false).longerSide, 1200);

  const SdlSurface whole = Rasterise(OrderFor(picture, 3, false));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->w * 10 + whole->h, 12400);
  // Each pixel is the average of those it stands for, and clear ones do not darken the colour.
  const SdlSurface shrunk = Rasterise({&picture, 3, false});
  ASSERT_TRUE(shrunk);
  EXPECT_EQ(shrunk->w * 10 + shrunk->h, 31);
  EXPECT_EQ(PixelAt(shrunk, 0, 0), 0xFFFF0000);
  EXPECT_EQ(PixelAt(shrunk, 1, 0), 0x80FF0000);
  EXPECT_EQ(PixelAt(shrunk, 2, 0) >> 24, 0);
}

TEST(TextureCacheTest, ALongListOfDownloadedPicturesKeepsOnlyAboutAScreenfulOutOfView) {
  const SdlSurface target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  const SdlRenderer renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer);
  TextureCache textures(renderer.get());
  // A hundred rows scrolled past one at a time, each picture shown at 300 pixels; the first comes back into view.
  std::vector<const PictureInfo*> pictures;
  for (int row = 0; row < 100; ++row) {
    pictures.push_back(Pictures::Find(Pictures::FromBytes(HalfRedPng(600 + row, 600))));
    ASSERT_TRUE(pictures.back());
    ASSERT_TRUE(textures.Get(OrderFor(*pictures.back(), 0.5f, false)).handle);
    textures.EndFrame();
    EXPECT_LE(textures.DownloadedPixels(), 2'100'000) << "after row " << row;
  }
  const Texture& again = textures.Get(OrderFor(*pictures.front(), 0.5f, false));
  EXPECT_EQ(again.width * 10 + again.height, 3344);
}

}  // namespace
}  // namespace Kolvane
