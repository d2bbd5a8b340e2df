#pragma once

// Sorting orders on the map. The terrain lies on SortingLayer::Background. Whatever stands on it is on
// SortingLayer::Default with order 0, where lower things are drawn over higher ones, and of two at the same height the
// younger. The fog is SortingLayer::Foreground; effects and pop-ups lie above it.
namespace Kolvane::MapOrder {

inline constexpr int kSea = 0;
inline constexpr int kReef = 10;
inline constexpr int kBeach = 20;
inline constexpr int kGround = 30;
inline constexpr int kRiver = 40;
inline constexpr int kGroundOverlay = 50;  // blight, radiation
inline constexpr int kFlatTile = 60;
inline constexpr int kBorder = 70;
inline constexpr int kSelection = 80;

}  // namespace Kolvane::MapOrder
