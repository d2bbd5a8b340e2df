/*
 * Turns a draw list into SDL render calls. Paint lays down the side bars and the background, then
 * takes the commands in order: each sets the clip and opacity_, and its shape goes to the overload
 * for its kind with a transform from its own units to window pixels. The overloads fetch pictures,
 * masks and glyphs from textures_ and draw them mostly through Copy. Colours pass through Faded,
 * which applies the current opacity_, so that has to be set before a shape is drawn. A software
 * renderer takes a path of its own, on which textures are fitted to whole pixels first.
 */
#include "platform/host/sdl/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/pictures.h"
#include "platform/render/screen.h"

namespace Kolvane {
namespace {

constexpr float kSolid = 1e6f;  // a depth that no rectangle has
constexpr Color kSideBars{0.12f, 0.08f, 0.05f, 1};

// The clamp comes first so that a huge coordinate still fits an int.
int Whole(float pixels) { return static_cast<int>(std::lround(std::clamp(pixels, -1e6f, 1e6f))); }
float Real(int pixels) { return static_cast<float>(pixels); }
float InQuarters(float pixels) { return std::round(pixels * 4) / 4; }

// Rounds the edges, not the size, so that neighbours neither part nor overlap.
SDL_Rect Snapped(const Rect& rect) {
  // With x 0.4 and width 10.3 the edges 0.4 and 10.7 become 0 and 11; a neighbour that starts at
  // 10.7 starts at 11 too.
  const int left = Whole(rect.x);
  const int top = Whole(rect.y);
  return {left, top, Whole(rect.x + rect.width) - left, Whole(rect.y + rect.height) - top};
}

// Allows a slope of one in ten thousand, a tenth of a pixel over a thousand, for rounding in the
// transforms. Signs do not matter, so a mirrored transform counts as upright, but a quarter turn
// does not.
bool IsUpright(const Affine& transform) {
  return std::abs(transform.xAxis.y) <= std::abs(transform.xAxis.x) * 1e-4f &&
         std::abs(transform.yAxis.x) <= std::abs(transform.yAxis.y) * 1e-4f;
}

// The pixels of an upright rectangle. Each edge is carried to the window by itself: by way of the middle and the
// size, an edge that two neighbours share could round to two rows, and leave a line between them.
SDL_Rect SnappedBounds(const Affine& toPixels, const Rect& rect) {
  if (!IsUpright(toPixels)) return Snapped(BoundsOf(toPixels, rect));
  const Vec2 corner = toPixels.Apply({rect.x, rect.y});
  const Vec2 opposite = toPixels.Apply({rect.xMax(), rect.yMax()});
  // A mirrored transform swaps the corners, hence the minimum and maximum.
  const int left = Whole(std::min(corner.x, opposite.x));
  const int top = Whole(std::min(corner.y, opposite.y));
  return {left, top, Whole(std::max(corner.x, opposite.x)) - left, Whole(std::max(corner.y, opposite.y)) - top};
}

PictureOrder OrderFor(const PictureShape& shape, float pixelsPerPictureUnit) {
  return OrderFor(*shape.picture, pixelsPerPictureUnit, shape.style.grey);
}

Affine Mirrored(const Affine& transform, const PictureShape& shape) {
  const Vec2 centre = shape.rect.center();
  const bool x = shape.style.flipX;
  const bool y = shape.style.flipY;
  // The shift by twice the centre keeps the rectangle in place: between 10 and 30 the centre is
  // 20, and 10 goes to 40 - 10 = 30.
  return transform * Scaling({x ? -1.0f : 1.0f, y ? -1.0f : 1.0f}, {x ? 2 * centre.x : 0, y ? 2 * centre.y : 0});
}

// The four lines that cut a length into border, middle and border.
template <class T>
std::array<T, 4> Cuts(T start, T length, T border) {
  // A length of 100 from 0 with a border of 10 gives 0, 10, 90 and 100. The border may be at most
  // half the length, or the middle would have a negative size.
  return {start, start + border, start + length - border, start + length};
}

template <class Cell, class T>
Cell CellOf(const std::array<T, 4>& xs, const std::array<T, 4>& ys, std::size_t index) {
  // Cells count row by row, so 5 is column 2 of row 1, the right edge, and 4 is the middle.
  const std::size_t column = index % 3;
  const std::size_t row = index / 3;
  return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), wholePixelsOnly_(IsSoftware(renderer)) {
  OpenFonts();
}

void Painter::Paint(const DrawList& list) { Paint(list, Screen::viewport(), Screen::pixelsPerUnit()); }

void Painter::Paint(const DrawList& list, const Rect& viewport, float scale) {
  const Affine toWindow = Scaling({scale, scale}, {viewport.x, viewport.y});
  // The last command of the frame before left its own opacity and clip behind; the background must
  // have neither.
  opacity_ = 1;
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Rect canvas = Snapped(viewport);
  if (!CoversOutput(canvas) || Faded(list.background()).a < 255) {
    const SDL_Color bars = Faded(kSideBars);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, bars.a);
    SDL_RenderClear(renderer_);
  }
  Fill(canvas, list.background());
  for (const DrawCommand& command : list.commands()) {
    // The clip is in canvas units, so the command's own transform does not apply to it.
    const SDL_Rect clip = SnappedBounds(toWindow, command.clip);
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer_, &clip);
    opacity_ = command.opacity;
    std::visit([&](const auto& shape) { Paint(shape, toWindow * command.transform); }, command.shape);
  }
  textures_.EndFrame();
}

// Where an opaque canvas covers the whole output, no side bars show and clearing would be wasted.
bool Painter::CoversOutput(const SDL_Rect& area) const {
  SDL_Rect output{};
  // When the size is unknown the answer is no, which costs a clear but leaves no stale pixels.
  if (SDL_GetRendererOutputSize(renderer_, &output.w, &output.h) != 0) return false;
  SDL_Rect covered{};
  return SDL_IntersectRect(&area, &output, &covered) && SDL_RectEquals(&covered, &output);
}

void Painter::Paint(const PictureShape& shape, const Affine& toPixels) {
  // Slicing wins over a partial fill: a sliced picture is drawn whole.
  if (shape.style.slice > 0) return PaintSliced(shape, Mirrored(toPixels, shape));
  const Vec2 stretch = StretchOf(toPixels);
  const Rect& viewBox = shape.picture->viewBox;
  // Asks for the resolution of the more demanding direction. A view box of 100 by 50 shown at 200
  // by 200 pixels needs 2 and 4 pixels per unit, so 4 is asked for.
  const Texture& texture = textures_.Get(OrderFor(
      shape, std::max(stretch.x * shape.rect.width / viewBox.width, stretch.y * shape.rect.height / viewBox.height)));
  if (shape.style.fill < 1) return PaintSector(texture, shape, Mirrored(toPixels, shape));
  Copy(texture, nullptr, shape.rect, Mirrored(toPixels, shape), shape.style.tint);
}

void Painter::PaintSliced(const PictureShape& shape, const Affine& toPixels) {
  // The corners keep the picture's own scale however large the rectangle is, so the resolution
  // follows the transform alone.
  const Texture& texture = textures_.Get(OrderFor(shape, StretchOf(toPixels).x));
  const Rect& rect = shape.rect;
  // The same border in texture pixels: a slice of 12 in a view box 100 wide is 24 pixels of a
  // texture 200 wide. The cap leaves at least one pixel to stretch in the middle: a side of 9
  // allows 4 on each side.
  const int sourceBorder = std::min(Whole(shape.style.slice * Real(texture.width) / shape.picture->viewBox.width),
                                    (std::min(texture.width, texture.height) - 1) / 2);
  const float border = std::min({shape.style.slice, rect.width / 2, rect.height / 2});
  for (std::size_t i = 0; i < 9; ++i) {
    const auto source =
        CellOf<SDL_Rect>(Cuts(0, texture.width, sourceBorder), Cuts(0, texture.height, sourceBorder), i);
    const auto cell = CellOf<Rect>(Cuts(rect.x, rect.width, border), Cuts(rect.y, rect.height, border), i);
    Copy(texture, &source, cell, toPixels, shape.style.tint);
  }
}

// A fan of triangles from the centre, one for each eighth of a turn that shows.
void Painter::PaintSector(const Texture& texture, const PictureShape& shape, const Affine& toPixels) {
  // SDL_RenderGeometry without a texture would fill the triangles with plain colour.
  if (!texture.handle) return;
  // The same fractions of the width and height give the place in the rectangle and the point in
  // the texture.
  const auto vertex = [&](float u, float v) {
    const Rect& rect = shape.rect;
    const Vec2 at = toPixels.Apply(Vec2{rect.x + u * rect.width, rect.y + v * rect.height});
    return SDL_Vertex{{at.x, at.y}, Faded(shape.style.tint), {u, v}};
  };
  // Goes out from the centre until it meets the rectangle's edge, starting at the top. An eighth
  // of a turn clockwise gives x 0.707, y -0.707 and reach 1.414, which is the top right corner (1,
  // 0).
  const auto onEdge = [&](float turn) {
    const float x = std::sin(2 * kPi * turn) * (shape.style.fillClockwise ? 1.0f : -1.0f);
    const float y = -std::cos(2 * kPi * turn);
    const float reach = 2 * std::max(std::abs(x), std::abs(y));
    return vertex(0.5f + x / reach, 0.5f + y / reach);
  };
  std::vector<SDL_Vertex> fan;
  // Steps of an eighth put a vertex on every corner that is passed; a longer step would cut it
  // off. A fill of 0.3 gives triangles that end at 0.125, 0.25 and 0.3.
  for (float turn = 0; turn < shape.style.fill; turn += 0.125f) {
    const float end = std::min(turn + 0.125f, shape.style.fill);
    fan.insert(fan.end(), {vertex(0.5f, 0.5f), onEdge(turn), onEdge(end)});
  }
  // The vertices already carry the tint and the opacity.
  SetTint(texture, {255, 255, 255, 255});
  SDL_RenderGeometry(renderer_, texture.handle.get(), fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

void Painter::Paint(const BoxShape& shape, const Affine& toPixels) {
  const BoxStyle& style = shape.style;
  const float outline = style.outline.a > 0 ? style.outlineWidth : 0;
  // Under a solid outline the fill stops halfway, or its colour would fringe the outer edge.
  const float fillFrom = style.outline.a >= 1 ? outline / 2 : 0;
  // The fill goes first, so that the outline covers its edge. With a solid outline 4 wide the fill
  // begins at depth 2 and the outline runs from 0 to 4.
  if (style.fill.a > 0) PaintBand(shape, toPixels, fillFrom, kSolid, style.fill);
  if (outline > 0) PaintBand(shape, toPixels, 0, outline, style.outline);
}

// Draws the part of a rounded box whose depth, measured inwards from its edge, lies between the
// two given; kSolid as the end means all the way in.
void Painter::PaintBand(const BoxShape& shape, const Affine& toPixels, float from, float to, Color color) {
  const Vec2 stretch = StretchOf(toPixels);
  const float scale = std::min(stretch.x, stretch.y);
  const Rect& rect = shape.rect;
  const float radius = std::min({shape.style.radius, rect.width / 2, rect.height / 2});
  MaskOrder band{0, 0, InQuarters(radius * scale), InQuarters(from * scale),
                 to == kSolid ? kSolid : InQuarters(to * scale)};
  if (IsUpright(toPixels)) return PaintUprightBand(SnappedBounds(toPixels, rect), band, color);

  // Slices would show seams when turned. A clear pixel all round lets the edge be smoothed.
  band = {Whole(std::min(rect.width * stretch.x, kLargestTexture - 2)) + 2,
          Whole(std::min(rect.height * stretch.y, kLargestTexture - 2)) + 2, band.radius + 1, band.fromDepth + 1,
          band.toDepth + 1};
  // One window pixel in the shape's units. The rectangle grows by it on each side to match the
  // mask's clear rim: at 2 pixels per unit a width of 10 becomes 11, which is 22 pixels for 20 +
  // 2.
  const Vec2 pixel{1 / stretch.x, 1 / stretch.y};
  Copy(textures_.Get(band), nullptr,
       {rect.x - pixel.x, rect.y - pixel.y, rect.width + 2 * pixel.x, rect.height + 2 * pixel.y}, toPixels, color);
}

// A small mask holds the corners; its middle row and column are stretched to the area's size.
void Painter::PaintUprightBand(const SDL_Rect& area, MaskOrder band, Color color) {
  const bool solid = band.toDepth == kSolid;
  // A plain rectangle needs no mask.
  if (solid && band.radius == 0 && band.fromDepth == 0) return Fill(area, color);
  if (SDL_RectEmpty(&area)) return;
  band.radius = std::min(band.radius, Real(std::min(area.w, area.h)) / 2);
  // A corner has to hold both the rounding and the depth of the band. Radius 6 and an outline 4
  // deep give a corner of 6 and a mask of 6 + 1 + 6 = 13 pixels.
  const int corner = Whole(std::ceil(std::max(band.radius, solid ? band.fromDepth : band.toDepth)));
  // An area smaller than that gets a mask of its own size: 10 pixels wide, with borders of 5 and
  // an empty middle column.
  band.width = std::min(area.w, 2 * corner + 1);
  band.height = std::min(area.h, 2 * corner + 1);
  const Texture& mask = textures_.Get(band);
  if (!mask.handle) return;
  // Smoothing would mix the corners into the middle row and column as they are stretched.
  SDL_SetTextureScaleMode(mask.handle.get(), SDL_ScaleModeNearest);
  SetTint(mask, Faded(color));
  const SDL_Point border{std::min(corner, band.width / 2), std::min(corner, band.height / 2)};
  for (std::size_t i = 0; i < 9; ++i) {
    const auto source = CellOf<SDL_Rect>(Cuts(0, band.width, border.x), Cuts(0, band.height, border.y), i);
    const auto cell = CellOf<SDL_Rect>(Cuts(area.x, area.w, border.x), Cuts(area.y, area.h, border.y), i);
    if (SDL_RectEmpty(&cell)) continue;
    if (i == 4 && solid) {
      Fill(cell, color);
    } else if (i != 4 || std::min(border.x, border.y) < corner) {
      if (wholePixelsOnly_) {
        CopyToWholePixels(mask, &source, cell, SDL_FLIP_NONE, Faded(color));
      } else {
        SDL_RenderCopy(renderer_, mask.handle.get(), &source, &cell);
      }
    }
  }
}

// A disc marks each point, and a strip through the disc's middle is stretched along each segment.
void Painter::Paint(const LineShape& shape, const Affine& toPixels) {
  const float width = shape.width * StretchOf(toPixels).x;
  // Leaves a clear rim for smoothing: a width of 10 gives a side of 14, and the disc begins at
  // depth 2.
  const int side = 2 * Whole(std::min(width, 512.0f) / 2) + 4;
  const float size = Real(side);
  const Texture& disc = textures_.Get(MaskOrder{side, side, size / 2, InQuarters((size - width) / 2), kSolid});
  // The two middle columns, where the disc has its full width, serve as the line's cross-section
  // with its smoothed edges.
  const SDL_Rect strip{side / 2 - 1, 0, 2, side};
  const bool opaque = shape.color.a * opacity_ >= 1;  // otherwise the discs would show as spots
  for (std::size_t i = 0; i < shape.points.size(); ++i) {
    const Vec2 at = toPixels.Apply(shape.points[i]);
    if (opaque) Copy(disc, nullptr, {at.x - size / 2, at.y - size / 2, size, size}, {}, shape.color);
    if (i + 1 == shape.points.size()) break;
    const Vec2 step = toPixels.Apply(shape.points[i + 1]) - at;
    const float length = Length(step);
    // Too short to see, and a repeated point would divide by zero below.
    if (length < 0.5f) continue;
    const Vec2 along = step / length;
    // The strip lies along the x axis from 0 to the length; the transform turns that axis along
    // the segment, the y axis across it, and moves the start to this point.
    Copy(disc, &strip, {0, -size / 2, length, size}, {along, {-along.y, along.x}, at}, shape.color);
  }
}

void Painter::Paint(const TextShape& shape, const Affine& toPixels) {
  const GlyphStyle& style = shape.style;
  const Vec2 stretch = StretchOf(toPixels);
  // Glyphs are ordered in quarter pixels, up to 400 pixels; larger text is enlarged from there.
  // Below 8 quarters, about two pixels, nothing is drawn.
  const int quarterPixels = Whole(std::min(style.font.size * stretch.y, 400.0f) * 4);
  if (quarterPixels < 8) return;
  // Taken from the rounded size, so that it fits the glyphs as rasterised: size 19 at 1.3 is 24.7
  // pixels, which becomes 99 quarters, or 24.75, and a scale of 1.3026.
  const float scale = Real(quarterPixels) / 4 / style.font.size;
  TextOrder order{shape.text, style.font.weight, style.font.italic, quarterPixels, 0};
  const Texture& glyphs = textures_.Get(order);

  // Text is sharp only when its pixels are the window's, so a near miss is made exact.
  const bool exact = IsUpright(toPixels) && std::abs(toPixels.xAxis.x / scale - 1) < 0.02f &&
                     std::abs(toPixels.yAxis.y / scale - 1) < 0.02f;
  const float rise = std::ceil(kRasterAscent * style.font.size * scale);
  // Maps glyph pixels to the window, with the origin at the left end of the baseline. Dividing by
  // the scale undoes the size that is already in the raster.
  Affine place = toPixels * Scaling({1 / scale, 1 / scale}, {shape.rect.x, shape.rect.y + style.font.ascent()});
  // Kerning draws a run narrower than it was measured, so one that carries on a line closes up to the one before.
  if (Distance(place.origin, measuredRunEnd_) < 0.1f) place.origin = drawnRunEnd_;
  if (exact) place = Translation({std::round(place.origin.x), std::round(place.origin.y)});
  // Kept for the next run, so it must come after the comparison above. The drawn end uses the
  // final place, with any shift and rounding included.
  measuredRunEnd_ = toPixels.Apply(Vec2{shape.rect.xMax(), shape.rect.y + style.font.ascent()});
  drawnRunEnd_ = place.Apply(Vec2{Real(glyphs.width), 0});

  // Reads the order as it stands at the call, because the margin depends on its outline.
  const auto copy = [&](const Texture& texture, Color color) {
    const float margin = Real(order.margin());
    const Rect rect{-margin, -rise - margin, Real(texture.width), Real(texture.height)};
    Copy(texture, nullptr, rect, place, color);
  };
  if (style.outlineWidth > 0 && style.outline.a > 0) {
    order.outline = InQuarters(style.outlineWidth * scale);
    // The outline lies under the glyphs. Their texture was fetched earlier and is drawn after
    // this, so a reference from Get has to outlive later calls within the frame.
    copy(textures_.Get(order), style.outline);
    // Back to none, or the glyphs would be placed with the outline's margin.
    order.outline = 0;
  }
  copy(glyphs, style.color);
}

void Painter::Copy(const Texture& texture, const SDL_Rect* source, const Rect& rect, const Affine& toPixels,
                   Color tint) {
  if (!texture.handle || rect.width <= 0 || rect.height <= 0) return;
  SetTint(texture, Faded(tint));
  if (IsUpright(toPixels)) {
    const Rect area = BoundsOf(toPixels, rect);
    // The bounds no longer tell that the transform mirrors, so its signs are passed on as flips.
    const auto flip = static_cast<SDL_RendererFlip>((toPixels.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (toPixels.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0));
    const SDL_FRect exact{area.x, area.y, area.width, area.height};
    if (!wholePixelsOnly_) {
      SDL_RenderCopyExF(renderer_, texture.handle.get(), source, &exact, 0, nullptr, flip);
    } else {
      CopyToWholePixels(texture, source, SnappedBounds(toPixels, rect), flip, Faded(tint));
    }
    return;
  }
  // SDL turns a rectangle about its centre, so the unturned one is laid around the point where the
  // centre ends up.
  const Vec2 centre = toPixels.Apply(rect.center());
  const Vec2 stretch = StretchOf(toPixels);
  Vec2 size{rect.width * stretch.x, rect.height * stretch.y};
  if (wholePixelsOnly_) size = {std::ceil(size.x), std::ceil(size.y)};
  SDL_FRect area{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  if (wholePixelsOnly_) area = {std::round(area.x), std::round(area.y), area.w, area.h};
  // A negative determinant means mirrored. The angle already follows the x axis, so only the y
  // axis is left to reverse: axes (0, 1) and (1, 0) give 90 degrees and a vertical flip.
  const bool mirrored = toPixels.xAxis.x * toPixels.yAxis.y < toPixels.xAxis.y * toPixels.yAxis.x;
  SDL_RenderCopyExF(renderer_, texture.handle.get(), source, &area,
                    std::atan2(toPixels.xAxis.y, toPixels.xAxis.x) * 180 / kPi, nullptr,
                    mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Painter::CopyToWholePixels(const Texture& texture, const SDL_Rect* source, const SDL_Rect& area,
                                SDL_RendererFlip flip, SDL_Color tint) {
  if (SDL_RectEmpty(&area)) return;
  // Too large to be fitted, so SDL scales it directly. This relies on the caller having set the
  // texture's tint; the fitted copy below gets the tint with its order.
  if (std::max(area.w, area.h) > kLargestTexture) {
    SDL_RenderCopyEx(renderer_, texture.handle.get(), source, &area, 0, nullptr, flip);
    return;
  }
  const SDL_Rect part = source ? *source : SDL_Rect{0, 0, texture.width, texture.height};
  const Texture& fitted = textures_.Fitted(texture, {part, area.w, area.h, flip, tint});
  const SDL_Rect& covered = fitted.covered;
  if (!fitted.handle || SDL_RectEmpty(&covered)) return;
  // Only the covered part is copied, pixel for pixel, at its offset within the area.
  const SDL_Rect to{area.x + covered.x, area.y + covered.y, covered.w, covered.h};
  SDL_RenderCopy(renderer_, fitted.handle.get(), &covered, &to);
}

void Painter::Fill(const SDL_Rect& area, Color color) {
  const SDL_Color faded = Faded(color);
  // Opaque colour needs no blending. The mode stays set on the renderer, so each fill chooses it
  // anew.
  SDL_SetRenderDrawBlendMode(renderer_, faded.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, faded.r, faded.g, faded.b, faded.a);
  if (!SDL_RectEmpty(&area)) SDL_RenderFillRect(renderer_, &area);
}

// Only alpha takes the opacity: an alpha of 0.5 at opacity 0.5 becomes a quarter.
SDL_Color Painter::Faded(Color color) const {
  return {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a * opacity_)};
}

}  // namespace Kolvane
