#pragma once

#include <functional>

#include "platform/ui/widget.h"
#include "theme/palette.h"

namespace Kolvane {

// The boxes that the theme's widgets are made of.
namespace Skins {

inline constexpr float kRound = 1000;  // the radius of pills and discs

// An outlined box.
constexpr Skin Flat(Color fill, float radius) { return {fill, radius, Palette::kInk, Palette::kStroke}; }
// A button's or a ribbon's.
constexpr Skin Raised(Color fill) { return {fill, 28, Palette::kInk, Palette::kStroke, 9, 0, true}; }
// The paper of a panel.
constexpr Skin Paper() { return {Palette::kPaper, 44, Palette::kInk, 7, 0, 16}; }
constexpr Skin Track() { return Flat(Palette::kWell, kRound); }
constexpr Skin TrackFill(Color fill) { return {.fill = fill, .radius = kRound, .gloss = true}; }

}  // namespace Skins

// A step for Node::Then that gives a widget a skin, and the ink that can be read on it.
std::function<void(Widget&)> Wear(const Skin& skin);

}  // namespace Kolvane
