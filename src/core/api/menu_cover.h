#pragma once

#include "platform/scene/ref.h"
#include "platform/scene/time.h"

namespace Kolvane {

class GameObject;

// What a menu's screen leaves of the map in sight. The map's graphics are hidden only under a screen that covers all of
// it, which saves drawing them; a sheet or a panel over the dimmed map leaves what is in sight drawn.
enum class MapAround { Covered, InSight };

// What an open menu does to the game beneath it. A manager keeps one as a member, opens it in `MenuEnable` and closes
// it in `MenuDisable`. Doing either twice is harmless, and the game gets a thing back only when the last cover that
// took it is closed. In the main menu a cover only shows and hides its screen.
class MenuCover {
 public:
  MenuCover(const MenuCover&) = delete;
  MenuCover& operator=(const MenuCover&) = delete;
  ~MenuCover();

  // Also shows the screen, if one is given, until `Close`.
  void Open(const Ref<GameObject>& screen = nullptr);
  void Close();
  bool IsOpen() const;

 protected:
  enum class Kind { FullScreen, Panel, Map };

  MenuCover(Kind kind, MapAround map) : kind_(kind), map_(map) {}

 private:
  static bool AnyOpen(Kind kind);
  static bool AnyCovers();
  void Apply() const;

  Kind kind_;
  MapAround map_;
  Ref<GameObject> screen_;
  PauseHold pause_;
};

// Holds the pause, switches assassination attempts off, holds the map and hides its graphics, and hides the main
// interface.
class FullScreenCover final : public MenuCover {
 public:
  explicit FullScreenCover(MapAround map = MapAround::Covered) : MenuCover(Kind::FullScreen, map) {}
};

// For a panel over the map: holds the map, and hides the bottom bar. Time goes on.
class PanelCover final : public MenuCover {
 public:
  explicit PanelCover(MapAround map = MapAround::InSight) : MenuCover(Kind::Panel, map) {}
};

// Only holds the map and hides its graphics, as a leader's dialogue does.
class MapCover final : public MenuCover {
 public:
  MapCover() : MenuCover(Kind::Map, MapAround::Covered) {}
};

}  // namespace Kolvane
