#pragma once

#include "platform/base/signal.h"
#include "theme/node.h"

namespace Kolvane {

// Folds a section down to its heading and opens it again.
class SectionDropdownComponent : public Component {
 public:
  void ToggleDropdown();

  bool dropdownState = true;  // open
  int openVerticalSize = 500;
  int closedVerticalSize = 100;
  Ref<Widget> dropdownButton;
  Ref<Widget> dropdownSection;
  Signal<bool> onToggle;
};

// An open section with a heading to tap; its content scrolls within `openHeight`.
Node Section(std::string heading, const Node& content, int openHeight = 500);

}  // namespace Kolvane
