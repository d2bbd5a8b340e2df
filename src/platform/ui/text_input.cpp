/*
 * Edits one line of UTF-8 text at a caret counted in bytes. A single file-wide focus names the
 * input being edited: a tap takes it, and EndEdit or disabling the input gives it up. Type and the
 * deleting keys change the text through Replace, which settles the selection, the caret and the
 * change signal together.
 */
#include "platform/ui/text_input.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/scene/time.h"

namespace Kolvane {
namespace {

constexpr float kCaretWidth = 4;
constexpr Color kSelection = Color::FromRgb(0xf2b632).WithAlpha(0.55f);

Ref<TextInput> focus;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. Skipping them keeps the
// caret from landing inside a character.
bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

// In "aé", three bytes long, the step back from 3 passes the second byte of "é" and stops at 1. At
// 0 it stays there.
size_t CharacterBefore(std::string_view text, size_t at) {
  while (at > 0 && ContinuesCharacter(text[--at])) {
  }
  return at;
}

size_t CharacterAfter(std::string_view text, size_t at) {
  while (at < text.size() && ++at < text.size() && ContinuesCharacter(text[at])) {
  }
  return at;
}

int CountCharacters(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), std::not_fn(ContinuesCharacter)));
}

}  // namespace

void TextInput::SetText(std::string text) {
  text_ = std::move(text);
  caret_ = text_.size();
}

Ref<TextInput> TextInput::Focused() { return focus; }

bool TextInput::focused() const { return focus.Get() == this; }

void TextInput::OnTap() {
  // Must be read before the focus is taken: the first tap selects everything, and a tap on an
  // input that already has the focus drops the selection.
  allSelected_ = !focused();
  caret_ = text_.size();
  focus = this;
  Input::SetTextEntry(true);
}

void TextInput::OnDisable() {
  // Disabling an input without the focus must not end text entry for the one that has it.
  if (!focused()) return;
  focus = nullptr;
  Input::SetTextEntry(false);
}

void TextInput::EndEdit() {
  if (!focused()) return;
  // The focus is released before the signal, so listeners find the edit already over. They get a
  // copy, which stays intact if they set the text.
  OnDisable();
  onEndEdit.Emit(std::string(text_));
}

void TextInput::Type(std::string_view typed) {
  // Selected text is about to be replaced and takes no room. With a limit of 64 and 60 characters
  // present, 10 typed ones are cut to 4; a text already over the limit takes none.
  int room = characterLimit - (allSelected_ ? 0 : CountCharacters(text_));
  size_t end = 0;
  while (room-- > 0 && end < typed.size()) end = CharacterAfter(typed, end);
  if (end > 0) Replace(caret_, caret_, typed.substr(0, end));
}

void TextInput::Press(Key key) {
  if (key == Key::Enter || key == Key::Back) return EndEdit();
  if (key == Key::Backspace) return Replace(CharacterBefore(text_, caret_), caret_, "");
  if (key == Key::Delete) return Replace(caret_, CharacterAfter(text_, caret_), "");
  if (key == Key::Left) caret_ = CharacterBefore(text_, caret_);
  if (key == Key::Right) caret_ = CharacterAfter(text_, caret_);
  if (key == Key::Home) caret_ = 0;
  if (key == Key::End) caret_ = text_.size();
  allSelected_ = false;
}

void TextInput::Replace(size_t from, size_t to, std::string_view with) {
  // A selection overrides the range given by the caller, so Backspace, Delete and typing all act
  // on the whole text, and it is used up here.
  if (std::exchange(allSelected_, false)) from = 0, to = text_.size();
  // Backspace at the start or Delete at the end changes nothing and raises no signal.
  if (from == to && with.empty()) return;
  text_.replace(from, to - from, with);
  caret_ = from + with.size();
  onValueChanged.Emit(std::string(text_));
}

void TextInput::Draw(DrawList& list, Vec2 size, Paint& paint) {
  Control::Draw(list, size, paint);
  const DrawList::Scope scope(list);
  const Rect area = layout().padding.Inside({0, 0, size.x, size.y});
  list.Clip(area);

  const std::string& shown = text_.empty() && !focused() ? placeholder : text_;
  const float width = MeasureText(shown, font);
  const float caretX = focused() ? MeasureText(std::string_view(text_).substr(0, caret_), font) : 0;
  // In the middle while it fits; then moved just so far that the caret shows.
  const float x =
      width < area.width - kCaretWidth ? (area.width - width) / 2 : std::min(0.0f, area.width - kCaretWidth - caretX);
  const Rect line{area.x + x, area.center().y - font.lineHeight() / 2, width, font.lineHeight()};
  const Color color = paint.Tinted(text_.empty() ? paint.ink.WithAlpha(0.5f) : paint.ink);

  if (focused() && allSelected_) list.AddBox(line, {.fill = kSelection, .radius = 4});
  list.AddText(shown, {line.x, line.y}, {.font = font, .color = color});
  if (focused() && std::fmod(Time::RealNow(), 1.0) < 0.6) {
    list.AddBox({line.x + caretX, line.y, kCaretWidth, line.height}, {.fill = paint.ink});
  }
}

}  // namespace Kolvane
