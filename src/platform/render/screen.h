#pragma once

#include "platform/base/geometry.h"

// The canvas that everything is laid out, drawn and touched on. Its origin is the top left corner
// and y points down. It is 1080 x 1920 units, and grows in one direction to fit the window: down to
// 9:21 (1080 x 2520), or across to 3:4 (1440 x 1920). Beyond that the window gets bars.
namespace Kolvane::Screen {

inline constexpr float kDesignWidth = 1080;
inline constexpr float kDesignHeight = 1920;

Vec2 size();
// The part of the canvas that no notch or system bar covers.
Rect safeArea();
// Window pixels per canvas unit.
float pixelsPerUnit();
// Where the canvas lies in the window, in pixels.
Rect viewport();
Vec2 FromWindow(Vec2 pixel);

// Called by the application when the window's size is known or changes.
void Fit(int windowWidth, int windowHeight);

}  // namespace Kolvane::Screen
