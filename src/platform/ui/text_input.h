#pragma once

#include <string>
#include <string_view>

#include "platform/base/signal.h"
#include "platform/render/font.h"
#include "platform/ui/control.h"

namespace Kolvane {

enum class Key;

// One line that the player types. A tap gives it the focus and selects its text, so that typing replaces it.
class TextInput : public Control {
 public:
  const std::string& text() const { return text_; }
  // Raises neither signal.
  void SetText(std::string text);

  // The one that typing goes to, if any.
  static Ref<TextInput> Focused();
  bool focused() const;
  void EndEdit();
  void Type(std::string_view typed);
  void Press(Key key);

  Signal<const std::string&> onValueChanged;  // after every edit
  Signal<const std::string&> onEndEdit;       // on Enter, and when the focus goes elsewhere
  std::string placeholder;
  int characterLimit = 64;
  Font font;

 protected:
  void OnTap() override;
  void OnDisable() override;
  float ContentHeight(float) override { return font.lineHeight(); }
  void Draw(DrawList& list, Vec2 size, Paint& paint) override;

 private:
  void Replace(size_t from, size_t to, std::string_view with);

  std::string text_;
  size_t caret_ = 0;  // in bytes
  bool allSelected_ = false;
};

}  // namespace Kolvane
