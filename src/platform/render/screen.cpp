/*
 * Fits the canvas into the window and converts window pixels to canvas units, using the layout
 * that the last Fit stored.
 */
#include "platform/render/screen.h"

#include <algorithm>
#include <cmath>

namespace Kolvane::Screen {
namespace {

constexpr float kWidest = 1440;
constexpr float kTallest = 2520;

Vec2 canvasSize{kDesignWidth, kDesignHeight};
Rect canvasInWindow{0, 0, kDesignWidth, kDesignHeight};
float scale = 1;

}  // namespace

Vec2 size() { return canvasSize; }
Rect safeArea() { return {0, 0, canvasSize.x, canvasSize.y}; }
float pixelsPerUnit() { return scale; }
Rect viewport() { return canvasInWindow; }

Vec2 FromWindow(Vec2 pixel) { return {(pixel.x - canvasInWindow.x) / scale, (pixel.y - canvasInWindow.y) / scale}; }

void Fit(int windowWidth, int windowHeight) {
  // A window without area keeps the last layout, so FromWindow does not divide by a scale of zero.
  if (windowWidth <= 0 || windowHeight <= 0) return;
  const auto width = static_cast<float>(windowWidth);
  const auto height = static_cast<float>(windowHeight);
  // The tighter direction sets the scale. A 1920 x 1080 window gives 0.5625 and a width of 3413,
  // cut to 1440; the canvas is then 810 pixels wide, with bars of 555 on both sides.
  scale = std::min(width / kDesignWidth, height / kDesignHeight);
  canvasSize = {std::min(std::round(width / scale), kWidest), std::min(std::round(height / scale), kTallest)};
  const Vec2 pixels{std::round(canvasSize.x * scale), std::round(canvasSize.y * scale)};
  canvasInWindow = {std::floor((width - pixels.x) / 2), std::floor((height - pixels.y) / 2), pixels.x, pixels.y};
}

}  // namespace Kolvane::Screen
