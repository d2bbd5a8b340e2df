#pragma once

#include "platform/host/sdl/texture_cache.h"
#include "platform/render/draw_list.h"

namespace Kolvane {

// Carries out draw lists on an SDL renderer, with the canvas placed as Screen says.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);

  void Paint(const DrawList& list);
  // With the canvas at `viewport` in the window, `pixelsPerUnit` to a unit, instead of where Screen puts it.
  void Paint(const DrawList& list, const Rect& viewport, float pixelsPerUnit);

 private:
  // The `toPixels` of these maps the shape's coordinates to the window.
  void Paint(const PictureShape& shape, const Affine& toPixels);
  void Paint(const BoxShape& shape, const Affine& toPixels);
  void Paint(const LineShape& shape, const Affine& toPixels);
  void Paint(const TextShape& shape, const Affine& toPixels);

  void PaintSliced(const PictureShape& shape, const Affine& toPixels);
  void PaintSector(const Texture& texture, const PictureShape& shape, const Affine& toPixels);
  void PaintBand(const BoxShape& shape, const Affine& toPixels, float from, float to, Color color);
  void PaintUprightBand(const SDL_Rect& area, MaskOrder band, Color color);

  void Copy(const Texture& texture, const SDL_Rect* source, const Rect& rect, const Affine& toPixels, Color tint);
  void CopyToWholePixels(const Texture& texture, const SDL_Rect* source, const SDL_Rect& area, SDL_RendererFlip flip,
                         SDL_Color tint);
  void Fill(const SDL_Rect& area, Color color);
  SDL_Color Faded(Color color) const;
  bool CoversOutput(const SDL_Rect& area) const;

  SDL_Renderer* renderer_;
  TextureCache textures_;
  bool wholePixelsOnly_;
  float opacity_ = 1;
  // Where the last run of text ended, as it was measured and as it was drawn.
  Vec2 measuredRunEnd_, drawnRunEnd_;
};

}  // namespace Kolvane
