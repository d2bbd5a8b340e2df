#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/font.h"

namespace Kolvane {

// A colour given by a tag. Names such as "green" have one shade for light surfaces and one for dark ones.
struct TagColor {
  Color onLight;
  Color onDark;
};

// A stretch of text in one style.
struct TextRun {
  std::string text;
  std::optional<TagColor> color;
  bool bold = false;
  bool italic = false;
  float x = 0;  // from the start of its line, once wrapped

  Font FontFrom(Font base) const;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
};

struct WrappedText {
  std::vector<TextLine> lines;
  float width = 0;
  bool brokeWord = false;  // a word was wider than a whole line
};

// Reads <color=name>, <color=#RRGGBB>, <color=#RRGGBBAA>, <b> and <i>. Anything else stays as it is written.
std::vector<TextRun> ParseRichText(std::string_view text);

// Breaks the runs into lines at line feeds and, to keep within `width`, at spaces and after hyphens.
WrappedText WrapText(const std::vector<TextRun>& runs, const Font& font, float width);

}  // namespace Kolvane
