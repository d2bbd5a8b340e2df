#pragma once

// How the widgets on the map stack, bottom first.
namespace Kolvane::PopupOrder {

inline constexpr int kTimer = 0;
inline constexpr int kReward = 10;
inline constexpr int kFloatingText = 20;
inline constexpr int kRing = 100;

}  // namespace Kolvane::PopupOrder
