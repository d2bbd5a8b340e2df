#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/base/geometry.h"

namespace Kolvane {

// Something on the screen that the hand should leave in sight: words weigh more than the rest of a control.
struct KeepClear {
  Rect area;
  bool words = false;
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

// Beside the target, never on it, on the side that covers least of what the player must read or tap, and wholly in
// the window. Smaller than `side` where only a smaller hand leaves all words in sight. None when no place fits.
std::optional<HandPose> PlaceHand(const Rect& target, const Rect& window, std::span<const KeepClear> keepClear,
                                  float side);

// All of its picture as it bobs, and what that hides: its finger and its palm.
Rect SweptBox(const HandPose& pose);
std::array<Rect, 2> SweptShape(const HandPose& pose);

}  // namespace Kolvane
