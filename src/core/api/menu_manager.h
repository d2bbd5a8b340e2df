#pragma once

#include "core/api/service.h"

namespace Kolvane {

// A menu's logic. `MenuDisable` may be called on a menu that is not open.
class IMenuManager : public virtual Tracked {
 public:
  virtual void MenuEnable() = 0;
  virtual void MenuDisable() = 0;
};

// Redraws itself: `IUpdateable<>` from what it knows, `IUpdateable<Factions>` for the value given.
template <class... T>
class IUpdateable {
 public:
  virtual ~IUpdateable() = default;
  virtual void UpdateObject(T... value) = 0;
};

// The stack of open menus, whose top one the back key closes. A manager leaves it when it is destroyed.
class IMenuController : public IControllerService {
 public:
  virtual void IndicateOpenMenu(IMenuManager& Menu) = 0;
  virtual void CloseCurrentMenu() = 0;
  virtual void CloseAllOpenMenus() = 0;
  virtual void IndicateCloseMenu(IMenuManager& Menu) = 0;

  virtual int OpenMenuCount() const = 0;
  virtual bool IsOpen(const IMenuManager& Menu) const = 0;
};

// Switches parts of the game screen for the menus, which do it through a cover (menu_cover.h).
class IMainUIConfigure : public ISystemService {
 public:
  // A shade over the map takes the place of the bottom bar and the buttons that float on the map.
  virtual void TurnBottomPanel(bool enable) = 0;
  // Shows or hides the whole main interface.
  virtual void TopNotificationCameraEnable(bool active) = 0;
};

}  // namespace Kolvane
