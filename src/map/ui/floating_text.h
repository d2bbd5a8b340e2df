#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

struct FloatingTextStyle {
  std::string icon;
  Color color;
  float size = 44;
  float seconds = 1.2f;
  bool reused = false;  // it deactivates itself when it has faded, and is not destroyed
};

// A text, on the first child, that rises and fades whenever its object is activated.
Template FloatingText(FloatingTextStyle style);
void SetFloatingText(GameObject& object, std::string text);

}  // namespace Kolvane
