#pragma once

#include "core/api/menu_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Node;

// Keeps its object on the menu stack whenever the object is active, and deactivates it when the back key closes it.
class OnMenuStackWhileShown final : public Component {
  struct Manager final : IMenuManager {
    void MenuEnable() override;
    void MenuDisable() override;

    Ref<GameObject> screen;
  };

  void OnEnable() override;
  void OnDisable() override;

  Manager manager_;
};

// For a Panel or Page that needs no manager. It starts hidden, is on the menu stack whenever its object is active, and
// hides itself on its close button and on the back key.
Node Popup(Node screen);
// The same without a close button, for a screen whose own buttons hide it.
Node ClosedByBackKey(Node screen);

}  // namespace Kolvane
