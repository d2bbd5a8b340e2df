/*
 * Keeps a number within a range and draws it as a groove with a filled part and, if it has a size,
 * a handle. Taps, drags and range changes all end in SetValue, which passes the number through
 * Allowed and emits only when the stored value differs.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/base/numbers.h"

namespace Kolvane {

int Slider::wholeValue() const { return RoundToInt(value_); }

float Slider::fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

float Slider::Allowed(float value) const {
  if (std::isnan(value)) return min_;
  // Rounding comes before the clamp, so a bound that is not whole still holds: in 0 to 2.5, 2.5
  // rounds to 3 and ends as 2.5. A maximum below the minimum counts as the minimum.
  return Clamp(wholeNumbers ? std::round(value) : value, min_, std::max(min_, max_));
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Emit(value_);
}

void Slider::SetValueWithoutNotify(float value) { value_ = Allowed(value); }

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::OnTap() { OnDrag(pressPoint_); }

bool Slider::KeepsDrag(Vec2 movement) const { return std::abs(movement.x) >= std::abs(movement.y); }

void Slider::OnDrag(Vec2 point) {
  const float travel = rect().width - handleSize;
  // The handle's centre travels, not its edge: with width 200 and handle 40, x = 100 gives 80 /
  // 160 = 0.5.
  if (handleSize > 0 && travel > 0) SetValue(Lerp(min_, max_, (FromScreen(point).x - handleSize / 2) / travel));
}

void Slider::Draw(DrawList& list, Vec2 size, Paint& paint) {
  Paint own = paint;
  own.grey = paint.grey || (!interactable() && handleSize > 0);
  const float height = trackHeight > 0 ? trackHeight : size.y;
  const Rect groove{0, (size.y - height) / 2, size.x, height};
  DrawSkin(list, groove, track, own);

  const float handleX = (size.x - handleSize) * fraction();
  Rect filled = groove.Inset(track.outlineWidth);
  filled.width = handleSize > 0 ? handleX + handleSize / 2 : std::max(filled.height, filled.width * fraction());
  if (fraction() > 0) DrawSkin(list, filled, fill, own);
  if (handleSize > 0) DrawSkin(list, {handleX, (size.y - handleSize) / 2, handleSize, handleSize}, handle, own);
}

}  // namespace Kolvane
