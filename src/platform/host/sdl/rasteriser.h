#pragma once

#include <compare>
#include <string>

#include "platform/host/sdl/sdl_handles.h"
#include "platform/render/font.h"

// Turns what the draw list names into pixels. Each kind of order doubles as the key under which its
// texture is kept. Sizes are in pixels. A failure gives null.
namespace Kolvane {

struct PictureInfo;

// The longest side of any texture, in pixels.
inline constexpr float kLargestTexture = 4096;

struct PictureOrder {
  const PictureInfo* picture;
  int longerSide;  // never more than a downloaded picture's own
  bool grey;

  auto operator<=>(const PictureOrder&) const = default;
};

// The order for a picture drawn at `pixelsPerUnit` of its own units. Pictures are rasterised at four sizes an octave,
// so that zooming and animation reuse their textures.
PictureOrder OrderFor(const PictureInfo& picture, float pixelsPerUnit, bool grey);

// A white band along the edge of a rounded rectangle, between two depths.
struct MaskOrder {
  int width;
  int height;
  float radius;
  float fromDepth;
  float toDepth;

  auto operator<=>(const MaskOrder&) const = default;
};

// White text, thickened on every side by `outline`, inside a margin.
struct TextOrder {
  std::string text;
  FontWeight weight;
  bool italic;
  int quarterPixels;  // the font's size
  float outline;

  int margin() const { return outline > 0 ? static_cast<int>(outline) + 2 : 0; }
  auto operator<=>(const TextOrder&) const = default;
};

// How far below its top a rasterised text has its baseline, in ems: Lato's typographic ascent, less than a line's.
inline constexpr float kRasterAscent = 0.805f;

// Throws when the fonts are not installed.
void OpenFonts();

SdlSurface Rasterise(const PictureOrder& order);
SdlSurface Rasterise(const MaskOrder& order);
SdlSurface Rasterise(const TextOrder& order);

}  // namespace Kolvane
