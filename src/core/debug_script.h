#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Slider;

// The developer's panel in the game scene. Its buttons are the registered `DebugCommand`s.
class Debug_Script final : public Component {
 public:
  void onDebug(bool on);

  Ref<GameObject> debugPanel;
  Ref<Slider> timeScaleSlider;
};

// These set the base speed. Whatever holds the pause goes on holding it.
void getPausedM8(bool on);
void changeTimeSclae(float scale);

}  // namespace Kolvane
