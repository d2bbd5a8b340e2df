#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/base/geometry.h"

namespace Kolvane {

// Something on the screen that the hand should leave in sight: words weigh more than a control that the player could
// tap, and that more than the rest.
struct KeepClear {
  Rect area;
  bool words = false;
  bool control = false;
};

// Where the pointing hand stands, at its nearest to what it points at. Its picture points up; `degrees` turns it
// clockwise about the middle of `box`.
struct HandPose {
  Rect box;
  float degrees = 0;
  // The way it backs off as it bobs.
  Vec2 away;
};

// How far the hand backs off from its nearest as it bobs.
inline constexpr float kHandBob = 30;

// Beside the target, on the side that covers least of what the player must read or tap, and wholly in the window.
// Where no place beside it is clear, a smaller hand is tried, then one that points from farther away, and then one
// that lies on the target itself, beside its words, unless the target fills the window. None when no place fits.
std::optional<HandPose> PlaceHand(const Rect& target, const Rect& window, std::span<const KeepClear> keepClear,
                                  float side);

// All of its picture as it bobs, and what that hides: its finger and its palm.
Rect SweptBox(const HandPose& pose);
std::array<Rect, 2> SweptShape(const HandPose& pose);

}  // namespace Kolvane
