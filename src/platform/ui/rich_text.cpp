/*
 * Turns tagged text into runs of one style, then breaks those runs into measured lines.
 * ParseRichText starts a new run at each tag that OpenTags accepts, with the styles then open.
 * WrapText feeds the runs to a Wrapper, which holds back spaces and the current word until it
 * knows which line they belong on. Finish must come last, as it places the word still held and
 * gives the result away.
 */
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <cctype>

namespace Kolvane {
namespace {

struct NamedColor {
  std::string_view name;
  uint32_t onLight;
  uint32_t onDark;
};

constexpr NamedColor kNamedColors[] = {
    {"green", 0x2a7a2a, 0x9be07a},  {"red", 0xc0302a, 0xff8f80},    {"blue", 0x1f6796, 0x86cdf0},
    {"yellow", 0xf2c832, 0xffdc55}, {"orange", 0xb5561d, 0xffab4a}, {"purple", 0x7a3fa8, 0xcfa0f2},
    {"brown", 0x7d4a1e, 0xd9a066},  {"grey", 0x75695c, 0xbfb4a4},   {"gray", 0x75695c, 0xbfb4a4},
    {"white", 0xffffff, 0xffffff},  {"black", 0x1a120c, 0x1a120c},  {"gold", 0x9a6a00, 0xf2b632},
};

// Quotes round the value are dropped and its case is ignored. Only the value is lowered, so the
// names in the table must stay in lower case. A hex colour has the same shade for both surfaces.
std::optional<TagColor> ParseColor(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  for (const NamedColor& named : kNamedColors) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == b; };
    if (std::equal(value.begin(), value.end(), named.name.begin(), named.name.end(), sameLetter)) {
      return TagColor{Color::FromRgb(named.onLight), Color::FromRgb(named.onDark)};
    }
  }
  if (const std::optional<Color> color = TryParseHexColor(value)) return TagColor{*color, *color};
  return std::nullopt;
}

// The tags that are open at some point of a text.
class OpenTags {
 public:
  // Returns false when what stood between the angle brackets is no tag.
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      bold_ = tag == "b";
    } else if (tag == "i" || tag == "/i") {
      italic_ = tag == "i";
    } else if (tag == "/color") {
      // Colours nest, so closing one returns to the one around it. A close with none open still
      // counts as a tag and vanishes.
      if (!colors_.empty()) colors_.pop_back();
    } else {
      const std::optional<TagColor> color = tag.starts_with("color=") ? ParseColor(tag.substr(6)) : std::nullopt;
      if (!color) return false;
      colors_.push_back(*color);
    }
    return true;
  }

  TextRun NewRun() const {
    return {"", colors_.empty() ? std::nullopt : std::optional(colors_.back()), bold_, italic_};
  }

 private:
  std::vector<TagColor> colors_;
  bool bold_ = false;
  bool italic_ = false;
};

// Fills lines word by word. A word may span runs, so its characters are held back until it ends.
class Wrapper {
 public:
  // The first line exists from the start, so line() has one to return and an empty text still
  // gives one line.
  Wrapper(const Font& font, float width) : font_(font), limit_(width + kSlack) { result_.lines.emplace_back(); }

  void AddRun(const TextRun& run) {
    const Font font = run.FontFrom(font_);
    const std::string_view text = run.text;
    for (size_t at = 0, end = 0; at < text.size(); at = end) {
      // Takes UTF-8 continuation bytes along with their first byte, so that no character is cut in
      // two.
      for (end = at + 1; end < text.size() && (text[end] & 0xc0) == 0x80;) ++end;
      const std::string_view character = text.substr(at, end - at);
      if (character == "\n") {
        PlaceWord();
        NewLine();
      } else if (character != "\r") {
        // This holds a view into the run's text and a pointer to the run, so the runs must outlive
        // the wrapper.
        AddCharacter({character, &run, MeasureText(character, font)});
      }
    }
  }

  WrappedText Finish() {
    PlaceWord();
    return std::move(result_);
  }

 private:
  struct Character {
    std::string_view text;
    const TextRun* run;
    float width;
  };

  // Keeps rounding from wrapping a text that was given exactly its own width.
  static constexpr float kSlack = 0.5f;

  static float WidthOf(const std::vector<Character>& characters) {
    float width = 0;
    for (const Character& character : characters) width += character.width;
    return width;
  }

  // A hyphen ends a word only from its third character on: "well-known" may break after "well-",
  // while "x-ray" stays whole.
  void AddCharacter(const Character& character) {
    if (character.text == " ") {
      PlaceWord();
      spaces_.push_back(character);
      return;
    }
    word_.push_back(character);
    // Not after the sign of "-35".
    if (character.text == "-" && word_.size() > 2) PlaceWord();
  }

  void PlaceWord() {
    if (word_.empty()) return;
    // For a width of 100, a line at 60, a space of 5 and a word of 40 make 105, over the limit of
    // 100.5, so the word starts a new line and NewLine drops the space.
    if (line().width > 0 && line().width + WidthOf(spaces_) + WidthOf(word_) > limit_) NewLine();
    for (const Character& space : spaces_) Append(space);
    for (const Character& character : word_) {
      // Each line takes at least one character however narrow it is, so a tiny width adds no empty
      // lines here.
      if (line().width > 0 && line().width + character.width > limit_) {
        result_.brokeWord = true;
        NewLine();
      }
      Append(character);
    }
    spaces_.clear();
    word_.clear();
  }

  void Append(const Character& character) {
    if (character.run != lastRun_) {
      line().runs.push_back({"", character.run->color, character.run->bold, character.run->italic, line().width});
      lastRun_ = character.run;
    }
    line().runs.back().text += character.text;
    line().width += character.width;
    result_.width = std::max(result_.width, line().width);
  }

  void NewLine() {
    result_.lines.emplace_back();
    spaces_.clear();
    // Makes Append open a new run, as the new line has none yet to add text to.
    lastRun_ = nullptr;
  }

  TextLine& line() { return result_.lines.back(); }

  Font font_;
  float limit_;
  WrappedText result_;
  std::vector<Character> spaces_;
  std::vector<Character> word_;
  const TextRun* lastRun_ = nullptr;
};

}  // namespace

Font TextRun::FontFrom(Font base) const {
  if (bold) base.weight = FontWeight::Black;
  base.italic = base.italic || italic;
  return base;
}

std::vector<TextRun> ParseRichText(std::string_view text) {
  OpenTags tags;
  std::vector<TextRun> runs{tags.NewRun()};
  for (size_t at = 0; at < text.size(); ++at) {
    const size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
    // When the brackets hold no tag, only the opening one becomes text and reading goes on right
    // after it, so a tag that starts inside is still found.
    if (close != std::string_view::npos && tags.Apply(text.substr(at + 1, close - at - 1))) {
      runs.push_back(tags.NewRun());
      at = close;
    } else {
      runs.back().text += text[at];
    }
  }
  // A tag at either end of the text, or two side by side, leaves a run without text.
  std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
  return runs;
}

WrappedText WrapText(const std::vector<TextRun>& runs, const Font& font, float width) {
  Wrapper wrapper(font, width);
  for (const TextRun& run : runs) wrapper.AddRun(run);
  return wrapper.Finish();
}

}  // namespace Kolvane
