/*
 * Measures and draws one picture, fitted into the widget's area within its padding.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/render/draw_list.h"
#include "platform/render/pictures.h"

namespace Kolvane {

void Image::SetPicture(std::string picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  // With both width and height at zero or more, a new picture leaves the layout alone.
  if (layout().width < 0 || layout().height < 0) EditLayout();
}

// The comparison is false for NaN, which therefore gives 0 as a negative amount does.
void Image::SetFillAmount(float amount) { fillAmount_ = amount > 0 ? Clamp01(amount) : 0; }

// A set height scales the width: a picture of 200 by 100 at height 50 is 100 wide.
float Image::ContentWidth() {
  const Vec2 own = Pictures::Size(picture_);
  return layout().height >= 0 && own.y > 0 ? layout().height * own.x / own.y : own.x;
}

float Image::ContentHeight(float width) {
  const Vec2 own = Pictures::Size(picture_);
  return slice > 0 || own.x <= 0 ? own.y : width * own.y / own.x;
}

void Image::Draw(DrawList& list, Vec2 size, Paint& paint) {
  Widget::Draw(list, size, paint);
  const PictureInfo* picture = Pictures::Find(picture_);
  if (picture == nullptr || picture->viewBox.IsEmpty()) return;

  const DrawList::Scope scope(list);
  Rect area = layout().padding.Inside({0, 0, size.x, size.y});
  if (fit == Fit::Cover) list.Clip(area);
  if (fit != Fit::Stretch && slice <= 0) {
    const Vec2 own = picture->viewBox.size();
    // For a picture of 200 by 100 in an area of 100 by 100 the ratios are 0.5 and 1: the smaller
    // shows it whole at 100 by 50, the larger fills the area and is clipped. The braces make
    // minmax return values, not references to temporaries.
    const auto [inside, cover] = std::minmax({area.width / own.x, area.height / own.y});
    const Vec2 shown = own * (fit == Fit::Cover ? cover : inside);
    area = {area.center().x - shown.x / 2, area.center().y - shown.y / 2, shown.x, shown.y};
  }
  PictureStyle style{.tint = tint_ * paint.tint, .flipX = flipX, .slice = slice, .fill = fillAmount_};
  style.grey = paint.grey;
  list.AddPicture(picture, area, style);
}

}  // namespace Kolvane
