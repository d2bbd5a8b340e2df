#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Kolvane {

// Makes the widget on its object the root of a screen, laid out over the whole display whatever its parent is.
// Canvases are drawn by `order`, and within one order the last shown is on top. One inside another is never below it.
class Canvas : public Component {
 public:
  // Those that are shown, bottom first.
  static std::vector<Canvas*> Shown();

  int order = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int EffectiveOrder() const;
};

}  // namespace Kolvane
