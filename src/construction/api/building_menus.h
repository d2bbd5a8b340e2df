#pragma once

#include "core/api/menu_manager.h"

// The two panels that a province's build button opens, for ITapSystem::Target. The clock runs behind them.

namespace Kolvane {

// `UpdateObject` shows again what the chosen order takes, which the clock changes.
class IMenuManageBuilding : public IMenuManager, public IUpdateable<> {
 public:
  // `building` is a family's first level.
  virtual void TapBuilding(int building) = 0;
  virtual void TapChopping() = 0;
  virtual void TapRemoveBlight() = 0;
  virtual void ConfirmBuild() = 0;
};

class IMenuManageBuildUpgrade : public IMenuManager, public IUpdateable<> {
 public:
  virtual void TapUpgrade() = 0;
  virtual void TapChopping() = 0;
  virtual void TapRemoveBlight() = 0;
  virtual void TapExploitDevelopment() = 0;
  virtual void ConfirmUpgrade() = 0;
  virtual void RemoveBuilding() = 0;
  virtual void BuildingInfo() = 0;
};

}  // namespace Kolvane
