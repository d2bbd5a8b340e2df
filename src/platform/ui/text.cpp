/*
 * Breaks a text into lines, shrinks its font until they suit the room, and draws each run in a
 * colour chosen for what lies beneath. The wrapping lives in a Setting, built on first use from
 * copies of the text's runs and style, and dropped by EditStyle, which also invalidates the
 * layout. Heights, bounds and drawing go through Setting::Fit, so they agree on line breaks and
 * font size when they ask for the same room.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/widget_tree.h"

namespace Kolvane {
namespace {

constexpr Color kDarkOutline = Color::FromRgb(0x3a2618);
constexpr Color kLightOutline = Color::FromRgb(0xf8edd3);
constexpr float kSizeStep = 2;
constexpr float kShortestLastLine = 0.3f;  // of the widest
constexpr float kLeastBrightnessOnDark = 0.56f;

// What a text lies on. Over the map or a picture that is unknown.
enum class Surface { Unknown, Light, Dark };

// Judges the surface by the ink that the nearest ancestor sets for its texts: light ink means a
// dark surface. The search starts at the parent, so the text's own ink has no say.
Surface SurfaceUnder(const Widget& text) {
  for (const Widget* outer = WidgetTree::Parent(text); outer != nullptr; outer = WidgetTree::Parent(*outer)) {
    if (outer->ink) return IsLight(*outer->ink) ? Surface::Dark : Surface::Light;
  }
  return Surface::Unknown;
}

// The same hue, bright enough to be read on a dark surface.
Color Brightened(Color color) {
  // Raises the strongest channel to 0.7 and never darkens: (0.35, 0.1, 0.1) has gain 2 and becomes
  // (0.7, 0.2, 0.2). The 0.01 keeps pure black from dividing by zero.
  const float gain = std::max(1.0f, 0.7f / std::max({color.r, color.g, color.b, 0.01f}));
  const Color vivid{color.r * gain, color.g * gain, color.b * gain, color.a};
  if (vivid.Brightness() >= kLeastBrightnessOnDark) return vivid;
  // White fills what scaling could not: a brightness of 0.2 asks for a share of 0.36 / 0.8 = 0.45.
  // The return above keeps the divisor at 0.44 or more.
  return Lerp(vivid, kWhite.WithAlpha(color.a),
              (kLeastBrightnessOnDark - vivid.Brightness()) / (1 - vivid.Brightness()));
}

// How far an outline thickens the letters on every side.
float OutlineWidth(const Font& font, bool outlined) { return std::max(3.0f, font.size * (outlined ? 0.1f : 0.07f)); }

GlyphStyle GlyphsOf(const TextRun& run, const Font& font, bool outlined, const Paint& paint, Surface surface) {
  const bool lightInk = IsLight(paint.ink);
  // A tag carries a colour for either kind of surface, and the ink in force tells which applies:
  // light ink takes `onDark`.
  Color color = !run.color ? paint.ink : lightInk ? run.color->onDark : run.color->onLight;
  if (surface == Surface::Dark && !IsLight(color)) color = Brightened(color);
  // Decides between a light and a dark outline. On a light surface whatever is not light counts as
  // dark; elsewhere the brightness must be below 0.3.
  const bool dark = surface == Surface::Light ? !IsLight(color) : color.Brightness() < 0.3f;
  // A tag can give letters the very brightness of the surface.
  const bool lost = run.color && (lightInk ? dark : color.Brightness() > 0.62f);
  GlyphStyle glyphs{.font = run.FontFrom(font), .color = paint.Tinted(color)};
  if (outlined || lost) {
    glyphs.outline = paint.Tinted((dark ? kLightOutline : kDarkOutline).WithAlpha(color.a));
    glyphs.outlineWidth = OutlineWidth(font, outlined);
  }
  return glyphs;
}

}  // namespace

// The text broken into lines, at the largest size that suits the room it was last given.
class Text::Setting {
 public:
  struct Fitted {
    Vec2 room{-1, -1};
    Font font;
    WrappedText wrapped;
    float height = 0;
    bool fits = true;
  };

  // A style that is not rich passes the whole text as one run, so its tags stay visible. The
  // natural width is measured unwrapped and at the style's full size, before any shrinking.
  Setting(const std::string& text, const TextStyle& style)
      : style_(style), runs_(style.rich ? ParseRichText(text) : std::vector<TextRun>{{.text = text}}) {
    naturalWidth_ = WrapText(runs_, style.font, Layout::kUnlimited).width;
  }

  const std::vector<TextRun>& runs() const { return runs_; }
  float naturalWidth() const { return naturalWidth_; }
  float LineStep(const Font& font) const { return font.lineHeight() * style_.lineSpacing; }

  // Tries the result for unlimited height first, which depends on the width alone, so measuring a
  // height and then drawing in a box that is high enough share one search. A separate search runs
  // only when that result is too high. The returned reference points into a cache that a later
  // call with another room may overwrite.
  const Fitted& Fit(Vec2 room) {
    if (free_.room.x != room.x) free_ = Search({room.x, Layout::kUnlimited});
    if (IsLowEnough(free_, room.y)) return free_;
    if (boxed_.room != room) boxed_ = Search(room);
    return boxed_;
  }

  // The corner of a line's rectangle, with the lines in the middle of `area`.
  Vec2 LineOrigin(const Fitted& fitted, size_t line, const Rect& area) const {
    const float lead = style_.align == Alignment::Start ? 0 : style_.align == Alignment::End ? 1 : 0.5f;
    return {area.x + (area.width - fitted.wrapped.lines[line].width) * lead,
            area.y + (area.height - fitted.height) / 2 + LineStep(fitted.font) * static_cast<float>(line)};
  }

 private:
  // A line is higher than its letters, so a little of it may stick out.
  static bool IsLowEnough(const Fitted& fitted, float height) { return fitted.height <= height + fitted.font.size / 4; }

  // Shrinks in steps of 2 and stops at the minimum even if the text still does not fit: 36 with a
  // minimum of 30 tries 36, 34, 32 and 30. `fits` then stays false, which IsCutOff reports. Too
  // many lines make the font shrink but do not clear `fits`.
  Fitted Search(Vec2 room) const {
    Fitted fitted{.room = room, .font = style_.font};
    while (true) {
      fitted.wrapped = WrapText(runs_, fitted.font, room.x);
      const int lines = static_cast<int>(fitted.wrapped.lines.size());
      fitted.height = fitted.font.lineHeight() + LineStep(fitted.font) * static_cast<float>(lines - 1);
      fitted.fits = !fitted.wrapped.brokeWord && IsLowEnough(fitted, room.y);
      const bool fewEnough = style_.maxLines == 0 || lines <= style_.maxLines;
      if ((fitted.fits && fewEnough) || fitted.font.size <= style_.minSize) break;
      fitted.font.size = std::max(style_.minSize, fitted.font.size - kSizeStep);
    }
    // Comes after the size is settled. Balancing keeps the number of lines, so the height found
    // above stays right.
    if (style_.align == Alignment::Center) Balance(fitted);
    return fitted;
  }

  // Narrows a centred text, within its number of lines, until no stray word stands alone at its end.
  void Balance(Fitted& fitted) const {
    WrappedText& best = fitted.wrapped;
    while (best.lines.size() > 1 && best.lines.back().width < best.width * kShortestLastLine) {
      WrappedText narrower = WrapText(runs_, fitted.font, best.width * 0.94f);
      // Narrowing must not cost a line or break a word. Demanding a smaller width each time also
      // makes the loop end.
      if (narrower.lines.size() != best.lines.size() || narrower.brokeWord || narrower.width >= best.width) return;
      best = std::move(narrower);
    }
  }

  TextStyle style_;
  std::vector<TextRun> runs_;
  float naturalWidth_ = 0;
  Fitted free_;   // with any height
  Fitted boxed_;  // where that is too high
};

Text::Text() = default;
Text::~Text() = default;

Text::Setting& Text::setting() {
  if (!setting_) setting_ = std::make_unique<Setting>(text_, style_);
  return *setting_;
}

void Text::SetText(std::string text) {
  // An unchanged text keeps its wrapping and does not disturb the layout, so setting the same text
  // every frame is cheap.
  if (text == text_) return;
  text_ = std::move(text);
  EditStyle();
}

// Write through the reference at once and do not keep it: the next measurement builds a Setting
// with its own copy of the style, which later writes do not reach.
TextStyle& Text::EditStyle() {
  setting_.reset();
  LayoutPass::Invalidate(object());
  return style_;
}

std::string Text::plainText() {
  std::string plain;
  for (const TextRun& run : setting().runs()) plain += run.text;
  return plain;
}

Color Text::color() const { return ink.value_or(kDarkOutline); }

bool Text::IsCutOff() { return !text_.empty() && !setting().Fit(layout().padding.Inside(rect()).size()).fits; }

Rect Text::LetterBounds() {
  const std::vector<Rect> lines = LineBounds();
  if (lines.empty()) return {};
  Rect bounds = lines.front();
  for (const Rect& line : lines) {
    // The right edge is taken before `x` moves, because the width is worked out from the new left
    // edge.
    const float xMax = std::max(bounds.xMax(), line.xMax());
    bounds.x = std::min(bounds.x, line.x);
    bounds.width = xMax - bounds.x;
  }
  bounds.height = lines.back().yMax() - bounds.y;
  return bounds;
}

std::vector<Rect> Text::LineBounds() {
  const Vec2 size = rect().size();
  const Rect area = layout().padding.Inside({0, 0, size.x, size.y});
  const Setting::Fitted& fitted = setting().Fit(area.size());
  // At size 40 this trims 8 above the letters; the height loses 12, so 4 of it come off below.
  const float aboveLetters = fitted.font.size * 0.2f;
  std::vector<Rect> lines;
  for (size_t line = 0; line < fitted.wrapped.lines.size(); ++line) {
    const Vec2 corner = setting().LineOrigin(fitted, line, area);
    lines.push_back({corner.x, corner.y + aboveLetters, fitted.wrapped.lines[line].width,
                     fitted.font.lineHeight() - aboveLetters * 1.5f});
  }
  return lines;
}

std::vector<Rect> Text::InkLineBounds() {
  const Vec2 size = rect().size();
  const Rect area = layout().padding.Inside({0, 0, size.x, size.y});
  const Setting::Fitted& fitted = setting().Fit(area.size());
  const Font& font = fitted.font;
  const float outline = style_.outlined ? OutlineWidth(font, true) : 0;
  std::vector<Rect> lines;
  for (size_t line = 0; line < fitted.wrapped.lines.size(); ++line) {
    const Vec2 corner = setting().LineOrigin(fitted, line, area);
    // The ascent leads from the line's top to its baseline, and going back up by `inkAbove` finds
    // the top of the ink.
    const Rect letters{corner.x, corner.y + font.ascent() - font.inkAbove(), fitted.wrapped.lines[line].width,
                       font.inkAbove() + font.inkBelow()};
    lines.push_back(letters.Inset(-outline));
  }
  return lines;
}

float Text::ContentWidth() { return setting().naturalWidth(); }

// With unlimited height the font shrinks only for a broken word or too many lines.
float Text::ContentHeight(float width) { return text_.empty() ? 0 : setting().Fit({width, Layout::kUnlimited}).height; }

void Text::Draw(DrawList& list, Vec2 size, Paint& paint) {
  Widget::Draw(list, size, paint);
  if (text_.empty()) return;
  const Rect area = layout().padding.Inside({0, 0, size.x, size.y});
  const Setting::Fitted& fitted = setting().Fit(area.size());
  const Surface surface = SurfaceUnder(*this);
  for (size_t line = 0; line < fitted.wrapped.lines.size(); ++line) {
    const Vec2 origin = setting().LineOrigin(fitted, line, area);
    for (const TextRun& run : fitted.wrapped.lines[line].runs) {
      list.AddText(run.text, {origin.x + run.x, origin.y}, GlyphsOf(run, fitted.font, style_.outlined, paint, surface));
    }
  }
}

}  // namespace Kolvane
