#pragma once

#include "core/api/menu_manager.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Kolvane {

// What every menu can do, whatever its manager.
class MenuBase : public Component {
 public:
  // Runs the manager's `MenuEnable`, and then puts it on the stack of open menus.
  virtual void EnableMenu();
  virtual void DisableMenu();
  bool IsOpen();

 private:
  virtual IMenuManager& BaseManager() = 0;
};

// A menu: this component holds the widgets, and its manager, of the class or interface T, the logic. The back key goes
// straight to the manager's `MenuDisable`, so that is where all closing belongs. See docs/services.md.
template <class T>
class Menu : public MenuBase {
 public:
  T& Manager() {
    if (!manager_) manager_ = CreateManager();
    return *manager_;
  }

 private:
  // Usually `return MakeShared<TheManager>(*this);`
  virtual Shared<T> CreateManager() = 0;
  IMenuManager& BaseManager() final { return Manager(); }

  Shared<T> manager_;
};

}  // namespace Kolvane
