/*
 * Measures text by adding up character widths from a table built into the program. The text is
 * decoded one UTF-8 character at a time, and each width comes from the row for the font's weight
 * and slant. Only the whole sum is scaled to the font's size.
 */
#include "platform/render/font.h"

#include <bit>
#include <cstdint>

namespace Kolvane {
namespace {

// The table covers the Latin letters, followed by the dashes, quotation marks and dots.
constexpr char32_t kLatinStart = 0x20;
constexpr char32_t kLatinEnd = 0x180;
constexpr char32_t kMarksStart = 0x2010;
constexpr char32_t kMarksEnd = 0x2030;
constexpr float kUnitsPerEm = 2000;
constexpr int kWidthOfOthers = 1400;

constexpr std::uint16_t kWidths[4][kLatinEnd - kLatinStart + kMarksEnd - kMarksStart] = {
#include "platform/render/font_widths.inc"
};

int WidthOf(char32_t character, const Font& font) {
  const auto& widths = kWidths[(font.weight == FontWeight::Black ? 2 : 0) + (font.italic ? 1 : 0)];
  if (character < kLatinStart) return 0;
  if (character < kLatinEnd) return widths[character - kLatinStart];
  if (character < kMarksStart || character >= kMarksEnd) return kWidthOfOthers;
  // The marks follow the letters' 352 columns, so U+2014 is in column 352 + 4 = 356.
  return widths[kLatinEnd - kLatinStart + character - kMarksStart];
}

char32_t TakeCharacter(std::string_view& text) {
  const auto first = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the sequence's length: 0xE2 has three, so the mask 0x1F keeps 0x02.
  // ASCII has none and skips the loop.
  const int length = std::countl_one(first);
  char32_t character = first & (0xFFu >> length);
  // A sequence cut short ends here, so the next character keeps its first byte.
  for (int i = 1; i < length && !text.empty() && (text.front() & 0xC0) == 0x80; ++i) {
    character = character << 6 | static_cast<char32_t>(text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

}  // namespace

float MeasureText(std::string_view text, const Font& font) {
  int units = 0;
  while (!text.empty()) units += WidthOf(TakeCharacter(text), font);
  return static_cast<float>(units) * font.size / kUnitsPerEm;
}

}  // namespace Kolvane
