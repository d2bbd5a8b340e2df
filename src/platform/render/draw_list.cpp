/*
 * Records shapes as commands, each with the transform, clip and opacity in force when it was
 * added. Changes to that state build on one another until a Scope restores it or Reset starts
 * anew, and the Add methods drop whatever Shows rules out.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/pictures.h"

namespace Kolvane {
namespace {

// False for a rectangle that holds a NaN, too.
bool HasArea(const Rect& rect) { return rect.width > 0 && rect.height > 0; }

}  // namespace

// A Scope still open across this call would put the old state back when it ends.
void DrawList::Reset(Vec2 canvasSize, Color background) {
  state_ = {.transform = {}, .clip = {0, 0, canvasSize.x, canvasSize.y}, .opacity = 1};
  background_ = background;
  commands_.clear();
}

void DrawList::Transform(const Affine& transform) { state_.transform = state_.transform * transform; }

void DrawList::Translate(Vec2 offset) { Transform(Translation(offset)); }

// The transform multiplied in last applies first. With pivot 10 and factor 2, x = 12 becomes 2,
// then 4, then 14.
void DrawList::ScaleAbout(Vec2 pivot, Vec2 factor) {
  Translate(pivot);
  Transform(Scaling(factor));
  Translate(-pivot);
}

void DrawList::RotateAbout(Vec2 pivot, float degreesClockwise) {
  Translate(pivot);
  Transform(Affine::From({}, degreesClockwise, {1, 1}));
  Translate(-pivot);
}

// Fixed on the canvas at once, so later transforms do not move it, and it can only shrink.
void DrawList::Clip(const Rect& rect) { state_.clip = state_.clip.Intersection(BoundsOf(state_.transform, rect)); }

void DrawList::Fade(float opacity) { state_.opacity *= std::clamp(opacity, 0.0f, 1.0f); }

bool DrawList::Shows(const Rect& rect) const {
  const Rect onCanvas = BoundsOf(state_.transform, rect);
  // `rect` is tested as well because BoundsOf would turn a negative width into a positive one.
  return state_.opacity > 0 && HasArea(rect) && HasArea(onCanvas) && HasArea(state_.clip.Intersection(onCanvas));
}

template <class Shape>
void DrawList::Add(Shape shape) {
  commands_.push_back({std::move(shape), state_.transform, state_.clip, state_.opacity});
}

void DrawList::AddPicture(std::string_view name, const Rect& rect, const PictureStyle& style) {
  AddPicture(Pictures::Find(name), rect, style);
}

void DrawList::AddPicture(const PictureInfo* picture, const Rect& rect, const PictureStyle& style) {
  if (picture && style.tint.a > 0 && style.fill > 0 && Shows(rect)) {
    Add(PictureShape{picture, rect, style});
  }
}

void DrawList::AddBox(const Rect& rect, const BoxStyle& style) {
  if ((style.fill.a > 0 || style.outline.a > 0) && Shows(rect)) Add(BoxShape{rect, style});
}

void DrawList::AddLine(std::span<const Vec2> points, float width, Color color) {
  // Growing by half the width gives a level line, whose bounds have no height, an area to test.
  if (points.size() >= 2 && width > 0 && color.a > 0 && Shows(BoundsOf(points).Inset(-width / 2))) {
    Add(LineShape{{points.begin(), points.end()}, width, color});
  }
}

void DrawList::AddText(std::string_view text, Vec2 topLeft, const GlyphStyle& style) {
  if (text.find_first_not_of(' ') == std::string_view::npos || style.color.a <= 0) return;
  const Rect rect{topLeft.x, topLeft.y, MeasureText(text, style.font), style.font.lineHeight()};
  if (Shows(rect.Inset(-style.outlineWidth))) Add(TextShape{std::string(text), rect, style});
}

}  // namespace Kolvane
