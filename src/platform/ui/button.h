#pragma once

#include <string>

#include "platform/base/signal.h"
#include "platform/ui/control.h"

namespace Kolvane {

class Text;

// Anything that can be tapped. It dips under the finger and clicks. Its face is its skin and its children.
class Button : public Control {
 public:
  // What a tap does, unless it is not interactable.
  void Click();

  // Writes its first text.
  void SetLabel(std::string text);
  void SetInteractable(bool interactable) override;
  // Disables it and says why under its label, or enables it when the reason is empty.
  void SetDisabledReason(std::string reason);

  Signal<> onClick;
  Color tint{1, 1, 1, 1};  // multiplies all that it shows
  bool silent = false;     // for a handler that plays a sound of its own
  bool dips = true;
  Ref<Text> reasonText;  // shown only while it is disabled for a reason

 protected:
  void OnTap() override { Click(); }
  void Draw(DrawList& list, Vec2 size, Paint& paint) override;
};

}  // namespace Kolvane
