#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/pictures.h"

namespace Kolvane {
namespace {

Rect Common(const Rect& one, const Rect& other) {
  const float left = std::max(one.x, other.x);
  const float top = std::max(one.y, other.y);
  const float right = std::min(one.x + one.width, other.x + other.width);
  const float bottom = std::min(one.y + one.height, other.y + other.height);
  return {left, top, right - left, bottom - top};
}

// False for a rectangle that holds a NaN, too.
bool HasArea(const Rect& rect) { return rect.width > 0 && rect.height > 0; }

Rect Padded(const Rect& rect, float margin) {
  return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

}  // namespace

Rect BoundsOf(std::span<const Vec2> points, float margin) {
  if (points.empty()) return {};
  const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec2::y);
  return Padded({left.x, top.y, right.x - left.x, bottom.y - top.y}, margin);
}

void DrawList::Reset(Vec2 canvasSize, Color background) {
  state_ = {.transform = {}, .clip = {0, 0, canvasSize.x, canvasSize.y}, .opacity = 1};
  background_ = background;
  commands_.clear();
}

void DrawList::Transform(const Affine& transform) {
  state_.transform = state_.transform * transform;
}

void DrawList::Translate(Vec2 offset) { Transform(Affine::Translation(offset)); }

void DrawList::ScaleAbout(Vec2 pivot, Vec2 factor) {
  Translate(pivot);
  Transform(Affine::Scaling(factor));
  Translate({-pivot.x, -pivot.y});
}

void DrawList::RotateAbout(Vec2 pivot, float degreesClockwise) {
  Translate(pivot);
  Transform(Affine::Rotation(degreesClockwise));
  Translate({-pivot.x, -pivot.y});
}

void DrawList::Clip(const Rect& rect) {
  state_.clip = Common(state_.clip, state_.transform.Apply(rect));
}

void DrawList::Fade(float opacity) { state_.opacity *= std::clamp(opacity, 0.0f, 1.0f); }

bool DrawList::Shows(const Rect& rect) const {
  const Rect onCanvas = state_.transform.Apply(rect);
  return state_.opacity > 0 && HasArea(rect) && HasArea(onCanvas) &&
         HasArea(Common(state_.clip, onCanvas));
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
  if (points.size() >= 2 && width > 0 && color.a > 0 && Shows(BoundsOf(points, width / 2))) {
    Add(LineShape{{points.begin(), points.end()}, width, color});
  }
}

void DrawList::AddText(std::string_view text, Vec2 topLeft, const GlyphStyle& style) {
  if (text.find_first_not_of(' ') == std::string_view::npos || style.color.a <= 0) return;
  const Rect rect{topLeft.x, topLeft.y, MeasureText(text, style.font), style.font.lineHeight()};
  if (Shows(Padded(rect, style.outlineWidth))) Add(TextShape{std::string(text), rect, style});
}

}  // namespace Kolvane
