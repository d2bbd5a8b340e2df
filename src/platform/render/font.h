#pragma once

#include <string_view>

namespace Kolvane {

enum class FontWeight { Bold, Black };

// A face of Lato at a size: the height of its em in canvas units.
struct Font {
  FontWeight weight = FontWeight::Bold;
  float size = 36;
  bool italic = false;

  bool operator==(const Font&) const = default;

  // From the top of a line down to its baseline, which puts capitals in the middle of the line.
  float ascent() const { return size * 0.95f; }
  float lineHeight() const { return size * 1.2f; }
  // How far the tallest letters and the brackets reach above the baseline, and the tails of g, j, p, q and y below it.
  float inkAbove() const { return size * 0.79f; }
  float inkBelow() const { return size * 0.18f; }
};

// The width of one line of UTF-8 text. It is the sum of its characters' widths and proportional to
// the size, and comes from a built-in table, so a layout is the same with and without a window.
float MeasureText(std::string_view text, const Font& font);

}  // namespace Kolvane
