/*
 * Turns picture, mask and text orders into ARGB8888 surfaces that PixelAt can address as whole
 * 32-bit words. Pictures are decoded from downloaded bytes or an SVG asset, shrunk if a download
 * is too large, then converted and, on request, drained of colour. Masks are computed from a
 * pixel's depth inside a rounded rectangle, and text is rendered by SDL_ttf and thickened when it
 * needs an outline. Masks and text stay white and carry their shape in the alpha alone, so that a
 * tint can colour them later. OpenFonts must have run before text is rasterised, because the faces
 * live in an array shared by both.
 */
#include "platform/host/sdl/rasteriser.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/pictures.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

namespace Kolvane {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// Clear pixels are white, not black, so that linear scaling across an edge brings in no dark
// fringe. It also serves as the mask of the three colour channels.
constexpr Uint32 kClearWhite = 0x00FFFFFF;
constexpr const char* kFontPrefix = "/usr/share/fonts/truetype/lato/Lato-";
// The text rasteriser computes an index into this order: 2 for Black, plus 1 for italic.
constexpr std::array kFaceNames{"Bold", "BoldItalic", "Black", "BlackItalic"};
constexpr unsigned kQuarterPixelDpi = 72 / 4;

std::array<TTF_Font*, kFaceNames.size()> faces{};

// The pitch is in bytes and may be more than four times the width, so rows are stepped by it. The
// surface must have 32 bits a pixel and the coordinates must lie inside it.
Uint32& PixelAt(const SdlSurface& surface, int x, int y) {
  return static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
}

// Coverage goes to the alpha byte, rounded to the nearest: 0.5 gives 128, or 0x80FFFFFF. Values
// outside 0 to 1 are clamped, so callers may pass plain distances.
Uint32 White(float coverage) {
  return static_cast<Uint32>(std::clamp(coverage, 0.0f, 1.0f) * 255 + 0.5f) << 24 | kClearWhite;
}

SdlSurface Blank(int width, int height) {
  SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat));
  if (surface) SDL_FillRect(surface.get(), nullptr, kClearWhite);
  return surface;
}

// Red, green and blue weighted by alpha, then alpha, then how many pixels were added.
using PixelSum = std::array<std::uint64_t, 5>;

// Weighting by alpha keeps the colour hidden in clear pixels out of the average. The sums need 64
// bits: an opaque white pixel adds 65,025 to a channel, which would overflow 32 bits after some
// 66,000 pixels.
void Add(PixelSum& sum, Uint32 pixel) {
  const Uint32 alpha = pixel >> 24;
  for (int channel = 0; channel < 3; ++channel) sum[channel] += (pixel >> (16 - 8 * channel) & 255) * alpha;
  sum[3] += alpha;
  ++sum[4];
}

// Needs at least one added pixel. Opaque red and clear green give alpha (255 + 1) / 2 = 128 and
// red 65,152 / 255 = 255, so half-covered pure red. When the alpha sum is zero the colours are
// skipped, which avoids dividing by it.
Uint32 Average(const PixelSum& sum) {
  Uint32 pixel = static_cast<Uint32>((sum[3] + sum[4] / 2) / sum[4]) << 24;
  for (int channel = 0; channel < 3 && sum[3] > 0; ++channel) {
    pixel |= static_cast<Uint32>((sum[channel] + sum[3] / 2) / sum[3]) << (16 - 8 * channel);
  }
  return pixel;
}

// Each pixel of the copy, whose longer side is `longerSide`, is the average of those that fall in it. The rows are
// converted one at a time, so that a large download is never held twice.
SdlSurface Shrunk(const SdlSurface& source, int longerSide) {
  if (SDL_ISPIXELFORMAT_INDEXED(source->format->format) || SDL_HasColorKey(source.get())) {
    // Only a whole conversion knows palettes and transparent colours.
    SdlSurface converted(SDL_ConvertSurfaceFormat(source.get(), kFormat, 0));
    return converted ? Shrunk(converted, longerSide) : nullptr;
  }
  const float scale = static_cast<float>(longerSide) / static_cast<float>(std::max(source->w, source->h));
  const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(source->w) * scale)));
  // A very flat picture would round to no rows at all: 5000 by 2 shrunk to 1000 gives 0.4, hence
  // the minimum of 1.
  const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(source->h) * scale)));
  SdlSurface copy(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat));
  std::vector<Uint32> row(static_cast<std::size_t>(source->w));
  for (int y = 0, sourceY = 0; copy && y < height; ++y) {
    std::vector<PixelSum> sums(static_cast<std::size_t>(width));
    // The source rows are shared out without gaps or overlap: 5 rows into 2 end at 5 / 2 = 2 and
    // 10 / 2 = 5, so the first takes two and the second three. As the copy is no larger than the
    // source, no sum stays empty.
    for (; sourceY < (y + 1) * source->h / height; ++sourceY) {
      const auto* line = static_cast<const char*>(source->pixels) + sourceY * source->pitch;
      if (SDL_ConvertPixels(source->w, 1, source->format->format, line, source->pitch, kFormat, row.data(),
                            source->w * 4) != 0) {
        return nullptr;
      }
      for (int x = 0; x < source->w; ++x) Add(sums[static_cast<std::size_t>(x * width / source->w)], row[x]);
    }
    for (int x = 0; x < width; ++x) PixelAt(copy, x, y) = Average(sums[static_cast<std::size_t>(x)]);
  }
  return copy;
}

// A download smaller than the order is returned at its own size, while an SVG is drawn at the size
// asked for. The result may be in another pixel format than kFormat.
SdlSurface Decode(const PictureOrder& order) {
  const PictureInfo& picture = *order.picture;
  if (!picture.encoded.empty()) {
    const auto size = static_cast<int>(picture.encoded.size());
    SdlSurface surface(IMG_Load_RW(SDL_RWFromConstMem(picture.encoded.data(), size), 1));
    if (surface && std::max(surface->w, surface->h) > order.longerSide) surface = Shrunk(surface, order.longerSide);
    return surface;
  }
  std::string svg;
  try {
    svg = Assets::Read("art/" + picture.name + ".svg");
  } catch (const FileError&) {
    return nullptr;
  }
  // The stream reads straight from the string, which must outlive it. Unlike IMG_Load_RW above,
  // which is told to close its stream, the SVG loader leaves that to the caller.
  SDL_RWops* file = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!file) return nullptr;
  // Only the longer side is given; the 0 lets SDL_image work out the other from the drawing's
  // proportions.
  const bool wide = picture.viewBox.width >= picture.viewBox.height;
  SdlSurface surface(IMG_LoadSizedSVG_RW(file, wide ? order.longerSide : 0, wide ? 0 : order.longerSide));
  SDL_RWclose(file);
  return surface;
}

void DrainColour(const SdlSurface& surface) {
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      Uint32& pixel = PixelAt(surface, x, y);
      // Green weighs most, as the eye is most sensitive to it: 200, 100, 50 gives (600 + 600 + 50)
      // / 10 = 125. The multiplication below copies that into all three channels, and the alpha
      // stays.
      const Uint32 light = ((pixel >> 16 & 255) * 3 + (pixel >> 8 & 255) * 6 + (pixel & 255)) / 10;
      pixel = (pixel & ~kClearWhite) | light * 0x010101;
    }
  }
}

// How far the middle of a pixel lies inside the rounded rectangle.
float DepthAt(const MaskOrder& order, int x, int y) {
  // How far the pixel's middle lies from the corner circle's centre towards the nearer side,
  // negative once past that centre. With radius 4 and length 10, pixels 0 and 9 give 3.5 and pixel
  // 5 gives -0.5.
  const auto beyondCorner = [&](int at, int length) {
    return order.radius - (static_cast<float>(std::min(at, length - 1 - at)) + 0.5f);
  };
  const float dx = beyondCorner(x, order.width);
  const float dy = beyondCorner(y, order.height);
  // Only where both are positive does the round corner decide; elsewhere the nearer straight side
  // does. With radius 4 the corner pixel is 4.95 from the centre, so its depth is -0.95: outside.
  return order.radius - (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy));
}

// Overlapping discs merge by keeping the greater alpha; whole pixels can be compared because their
// colour bits are all white. Nothing is clipped, so the caller must leave room for the radius
// around the centre.
void StampDisc(const SdlSurface& surface, int centreX, int centreY, float radius) {
  const int reach = static_cast<int>(radius);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      Uint32& pixel = PixelAt(surface, centreX + dx, centreY + dy);
      if (pixel == 0xFFFFFFFF) continue;
      pixel = std::max(pixel, White(radius - std::sqrt(static_cast<float>(dx * dx + dy * dy))));
    }
  }
}

// Thickening the very pixels of the text keeps the outline in register with it at any size.
SdlSurface Thicken(const SdlSurface& text, const TextOrder& order) {
  const int margin = order.margin();
  // The margin is the whole part of the outline plus 2, while a disc reaches at most the whole
  // part plus 1, so the discs stay inside.
  SdlSurface thick = Blank(text->w + 2 * margin, text->h + 2 * margin);
  for (int y = 0; thick && y < text->h; ++y) {
    for (int x = 0; x < text->w; ++x) {
      const float coverage = static_cast<float>(PixelAt(text, x, y) >> 24) / 255;
      // Adding the coverage to the radius carries the smooth edge of the letters over to the
      // outline: with an outline of 2, a half-covered pixel reaches 2.5 and a solid one 3.
      if (coverage > 0.1f) StampDisc(thick, x + margin, y + margin, order.outline + coverage);
    }
  }
  return thick;
}

}  // namespace

void OpenFonts() {
  // The faces are filled in order, so the last one being set means that all are.
  if (faces.back()) return;
  if (TTF_Init() != 0) ThrowSdlError("Text cannot be drawn");
  for (std::size_t i = 0; i < faces.size(); ++i) {
    // The 16 only serves to open the face; each text sets its own size before it is rendered.
    faces[i] = TTF_OpenFont((std::string(kFontPrefix) + kFaceNames[i] + ".ttf").c_str(), 16);
    if (!faces[i]) ThrowSdlError("The font Lato (package fonts-lato) is missing");
    TTF_SetFontHinting(faces[i], TTF_HINTING_LIGHT_SUBPIXEL);
  }
}

PictureOrder OrderFor(const PictureInfo& picture, float pixelsPerUnit, bool grey) {
  const float own = std::max(picture.viewBox.width, picture.viewBox.height);
  // Rounds up to the next quarter power of two, so that textures are scaled down rather than up:
  // 150 pixels has a logarithm of 7.23, which becomes 7.25, or 152 pixels. The lower clamp keeps
  // the logarithm away from zero, and the upper one is itself a step.
  const float step = std::ceil(std::log2(std::clamp(own * pixelsPerUnit, 4.0f, kLargestTexture)) * 4) / 4;
  const int side = static_cast<int>(std::lround(std::exp2(step)));
  // A download's units are its pixels: it is never decoded larger than it is.
  return {&picture, picture.encoded.empty() ? side : std::min(side, static_cast<int>(own)), grey};
}

SdlSurface Rasterise(const PictureOrder& order) {
  SdlSurface surface = Decode(order);
  // DrainColour addresses pixels through PixelAt, so the conversion has to come first.
  if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kFormat, 0));
  if (surface && order.grey) DrainColour(surface);
  if (surface) return surface;
  if (order.picture->encoded.empty()) {
    Log::Error("The picture {0} cannot be drawn: {1}", order.picture->name, SDL_GetError());
  } else {
    Log::Warning("A downloaded picture cannot be drawn: {0}", SDL_GetError());
  }
  return nullptr;
}

SdlSurface Rasterise(const MaskOrder& order) {
  SdlSurface surface = Blank(order.width, order.height);
  for (int y = 0; surface && y < order.height; ++y) {
    for (int x = 0; x < order.width; ++x) {
      const float depth = DepthAt(order, x, y);
      // The distance to the nearer edge of the band, plus a half, is the pixel's coverage. For a
      // band from 0 to 2, depth 0.5 gives 1, depth 2 gives 0.5 and depth 2.5 gives 0.
      PixelAt(surface, x, y) = White(std::min(depth - order.fromDepth, order.toDepth - depth) + 0.5f);
    }
  }
  return surface;
}

SdlSurface Rasterise(const TextOrder& order) {
  // Any weight other than Black is drawn with the Bold faces.
  TTF_Font* face = faces[(order.weight == FontWeight::Black ? 2 : 0) + (order.italic ? 1 : 0)];
  TTF_SetFontSizeDPI(face, order.quarterPixels, kQuarterPixelDpi, kQuarterPixelDpi);
  SdlSurface text(TTF_RenderUTF8_Blended(face, order.text.c_str(), {255, 255, 255, 255}));
  return text && order.outline > 0 ? Thicken(text, order) : std::move(text);
}

}  // namespace Kolvane
