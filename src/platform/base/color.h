#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kolvane {

// Channels run from 0 to 1. The default is white, which as a tint changes nothing.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // 0xRRGGBB.
  static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  constexpr float Brightness() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

uint8_t ChannelToByte(float channel);
// `t` is held between 0 and 1.
Color Lerp(Color from, Color to, float t);

// "RRGGBB" and "RRGGBBAA", without a "#".
std::string ToHexRgb(Color color);
std::string ToHexRgba(Color color);
// Six or eight digits, with or without a "#".
std::optional<Color> TryParseHexColor(std::string_view text);

}  // namespace Kolvane
