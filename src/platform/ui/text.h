#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/font.h"
#include "platform/ui/widget.h"

namespace Kolvane {

struct TextStyle {
  Font font;
  Alignment align = Alignment::Center;
  bool outlined = false;  // the outline is dark around light letters and light around dark ones
  int maxLines = 0;       // 0 for any number
  float minSize = 30;     // the letters shrink this far when the text does not fit
  float lineSpacing = 1.08f;
  bool rich = true;  // off for what a player or a server wrote: tags then show as they are
};

// A text that wraps to its width. It understands <color=…>, <b> and <i>.
class Text : public Widget {
 public:
  Text();
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // As the player reads it: without tags.
  std::string plainText();

  Color color() const override;
  void SetColor(Color color) override { ink = color; }

  const TextStyle& style() const { return style_; }
  TextStyle& EditStyle();

  // Whether it overflows its rectangle, or breaks a word, even at its smallest size.
  bool IsCutOff();
  // The part of its rectangle that the letters cover.
  Rect LetterBounds();
  // The same for each line, from the first.
  std::vector<Rect> LineBounds();
  // Each line from the tops of its tallest letters down to the tails that hang below it, which reach past its box, and
  // with the outline around them.
  std::vector<Rect> InkLineBounds();

 protected:
  bool IsBlank() const override { return text_.empty(); }
  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Draw(DrawList& list, Vec2 size, Paint& paint) override;

 private:
  class Setting;
  Setting& setting();

  std::string text_;
  TextStyle style_;
  std::unique_ptr<Setting> setting_;  // made when first needed, so that hidden texts change for free
};

}  // namespace Kolvane
