#pragma once

#include "platform/base/signal.h"
#include "platform/ui/control.h"

namespace Kolvane {

// A value within a range, shown as a filled track. With a handle the player drags it; without, it is a progress bar.
class Slider : public Control {
 public:
  float value() const { return value_; }
  int wholeValue() const;
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // From 0 to 1; 0 when the range is empty.
  float fraction() const;

  // Each keeps the value within the range, and raises `onValueChanged` when that changes it.
  void SetValue(float value);
  void SetRange(float min, float max);
  void SetMinValue(float min) { SetRange(min, max_); }
  void SetMaxValue(float max) { SetRange(min_, max); }
  void SetValueWithoutNotify(float value);

  // The colour of the filled part.
  Color color() const override { return fill.fill; }
  void SetColor(Color color) override { fill.fill = color; }

  Signal<float> onValueChanged;
  bool wholeNumbers = false;
  Skin track, fill, handle;
  float trackHeight = 0;  // 0 for the widget's whole height
  float handleSize = 0;

 protected:
  void OnTap() override;
  void OnPress(Vec2 point) override { pressPoint_ = point; }
  bool KeepsDrag(Vec2 movement) const override;
  void OnDrag(Vec2 point) override;
  void Draw(DrawList& list, Vec2 size, Paint& paint) override;

 private:
  float Allowed(float value) const;

  float value_ = 0, min_ = 0, max_ = 1;
  Vec2 pressPoint_{};
};

}  // namespace Kolvane
