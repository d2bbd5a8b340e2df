/*
 * Turns a tap into a sound and a signal, and draws the button tinted and, while pressed, lowered.
 */
#include "platform/ui/button.h"

#include "platform/render/draw_list.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace Kolvane {
namespace {

constexpr float kDip = 6;
constexpr Color kPressedTint{0.9f, 0.88f, 0.86f, 1};

}  // namespace

void Button::Click() {
  if (!interactable()) return;
  if (!silent) Ui::PlayClickSound();
  onClick.Emit();
}

void Button::SetLabel(std::string text) { object().GetComponentInChildren<Text>()->SetText(std::move(text)); }

void Button::SetInteractable(bool interactable) {
  Control::SetInteractable(interactable);
  if (interactable && reasonText) reasonText->SetText("");
}

// The order matters: an empty reason enables the button and clears the text, and any other only
// disables it, before the new text is written.
void Button::SetDisabledReason(std::string reason) {
  SetInteractable(reason.empty());
  if (reasonText) reasonText->SetText(std::move(reason));
}

void Button::Draw(DrawList& list, Vec2 size, Paint& paint) {
  paint.tint = paint.tint * tint;
  if (pressed() && dips) {
    list.Translate({0, kDip});
    paint.tint = paint.tint * kPressedTint;
  }
  // Comes last, so that the shift and both tints already apply to what the base draws.
  Control::Draw(list, size, paint);
}

}  // namespace Kolvane
