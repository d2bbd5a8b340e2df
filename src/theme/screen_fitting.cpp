/*
 * Fits interface objects to the screen. One component anchors a panel inside the safe area; the
 * other compares the capped width-to-height ratio with its base ratio on each frame and rescales
 * its object.
 */
#include "theme/screen_fitting.h"

#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"

namespace Kolvane {
namespace {

// About 31:48. Wider screens get no larger an interface.
constexpr double kWidestRatio = 0.645833333;

}  // namespace

void AdjustSafeArea::OnCreate() {
  Panel = object().GetComponent<Widget>();
  ApplySafeArea(Screen::safeArea());
}

void AdjustSafeArea::ApplySafeArea(Rect area) {
  const Vec2 screen = Screen::size();
  // Anchors are fractions of the screen: an area from y=60 to y=1860 on a height of 2000 gives
  // 0.03 and 0.93.
  Panel->EditLayout().anchors =
      AnchorsFor({{area.x / screen.x, area.y / screen.y}, {area.xMax() / screen.x, area.yMax() / screen.y}});
  Log::Info("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}", object().name(),
            area.x, area.y, area.width, area.height, screen.x, screen.y);
}

float UIComponentScale::CurrentRatio() const {
  const float ratio = Screen::size().x / Screen::size().y;
  return ratio > kWidestRatio ? static_cast<float>(kWidestRatio) : ratio;
}

void UIComponentScale::OnStart() {
  thisTransform = object();
  previousRatioScale = thisTransform->localScale().x;
  OnFrame();
}

void UIComponentScale::OnFrame() {
  // At the default 9:16 base, a 3:4 screen gives 0.6458 / 0.5625, about 1.15.
  const float scale = CurrentRatio() / (WidthBaseRatio / HeightBaseRatio);
  // Each flag blocks one direction, measured from the last applied scale, so OnlyScaleUp holds the
  // largest value reached.
  if (scale == previousRatioScale || (scale < previousRatioScale ? OnlyScaleUp : OnlyScaleDown)) return;
  previousRatioScale = scale;
  thisTransform->SetLocalScale(scale);
}

}  // namespace Kolvane
