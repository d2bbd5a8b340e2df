/*
 * Shows the face that matches the state; a tap switches the faces first, then plays the sound and
 * emits.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/ui_system.h"

namespace Kolvane {

void Toggle::SetIsOn(bool on) {
  isOn_ = on;
  if (onFace) onFace->SetVisible(on);
  if (offFace) offFace->SetVisible(!on);
}

void Toggle::OnTap() {
  SetIsOn(!isOn_);
  Ui::PlayToggleSound(isOn_);
  onValueChanged.Emit(isOn_);
}

}  // namespace Kolvane
