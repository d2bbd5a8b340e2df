#pragma once

#include "platform/base/color.h"

// The game's colours and measures.
namespace Kolvane::Palette {

inline constexpr Color kInk = Color::FromRgb(0x3a2618);
inline constexpr Color kSoil = Color::FromRgb(0x4b3222);
inline constexpr Color kWell = Color::FromRgb(0x2f1f14);
inline constexpr Color kPaper = Color::FromRgb(0xf8edd3);
inline constexpr Color kSand = Color::FromRgb(0xe9d3a4);
inline constexpr Color kRusset = Color::FromRgb(0xb5651d);
inline constexpr Color kGold = Color::FromRgb(0xf2b632);
inline constexpr Color kGo = Color::FromRgb(0x5fa544);
inline constexpr Color kDanger = Color::FromRgb(0xd8433a);
inline constexpr Color kSea = Color::FromRgb(0x3d9cc4);

inline constexpr Color kCream = Color::FromRgb(0xfffaeb);  // cards on paper
inline constexpr Color kClay = Color::FromRgb(0x6f4c33);   // buttons on soil
inline constexpr Color kDim = Color::FromRgb(0x140c06).WithAlpha(0.62f);
inline constexpr Color kGain = Color::FromRgb(0x2a7a2a);  // texts on paper
inline constexpr Color kLoss = Color::FromRgb(0xc0302a);

// For tab buttons.
inline constexpr Color kTabOn = kGold;
inline constexpr Color kTabOff = kSand;

inline constexpr float kMargin = 40;
inline constexpr float kGap = 20;
inline constexpr float kTarget = 96;  // the least size of what is tapped
inline constexpr float kStroke = 5;

}  // namespace Kolvane::Palette
