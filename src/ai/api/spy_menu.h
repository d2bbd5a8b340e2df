#pragma once

#include "core/api/menu.h"

namespace Kolvane {

class IIntatergenceMenuManager : public IMenuManager, public IUpdateable<> {
 public:
  virtual void ViewMission(int type) = 0;
  virtual void StartLocalSelectedMission() = 0;
};

// Sends a spy to the province tapped last.
class IntatergenceMenu : public Menu<IIntatergenceMenuManager> {
 public:
  void ViewMission(int type) { Manager().ViewMission(type); }
  void StartLocalSelectedMission() { Manager().StartLocalSelectedMission(); }
};

}  // namespace Kolvane
