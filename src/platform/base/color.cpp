/*
 * Converts colours between float channels and hex text, with ChannelToByte doing the rounding for
 * all output.
 */
#include "platform/base/color.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/base/numbers.h"

namespace Kolvane {

// Adding 0.5 rounds to the nearest byte, so 0.5 gives 128. Negative values and NaN fail the
// comparison and give 0.
uint8_t ChannelToByte(float channel) { return channel > 0 ? static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f) : 0; }

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

std::string ToHexRgb(Color color) { return ToHexRgba(color).substr(0, 6); }

std::string ToHexRgba(Color color) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b),
                     ChannelToByte(color.a));
}

std::optional<Color> TryParseHexColor(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t value = 0;
  const char* last = text.data() + text.size();
  // from_chars stops at the first character that is not a hex digit, so stopping early means bad
  // text. Eight digits just fit in 32 bits.
  if (std::from_chars(text.data(), last, value, 16).ptr != last) return std::nullopt;
  // "FF000080" splits into FF0000 and an alpha of 128 / 255.
  return text.size() == 6 ? Color::FromRgb(value) : Color::FromRgb(value >> 8).WithAlpha((value & 255) / 255.0f);
}

}  // namespace Kolvane
