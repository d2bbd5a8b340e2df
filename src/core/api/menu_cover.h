#pragma once

#include "platform/scene/ref.h"
#include "platform/scene/time.h"

namespace Kolvane {

class GameObject;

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

  explicit MenuCover(Kind kind) : kind_(kind) {}

 private:
  static bool AnyOpen(Kind kind);
  void Apply() const;

  Kind kind_;
  Ref<GameObject> screen_;
  PauseHold pause_;
};

// Holds the pause, switches assassination attempts off, and hides the map's graphics and the main interface.
class FullScreenCover final : public MenuCover {
 public:
  FullScreenCover() : MenuCover(Kind::FullScreen) {}
};

// For a panel over the map: hides the map's graphics and the bottom bar. Time goes on.
class PanelCover final : public MenuCover {
 public:
  PanelCover() : MenuCover(Kind::Panel) {}
};

// Only hides the map's graphics, as a leader's dialogue does.
class MapCover final : public MenuCover {
 public:
  MapCover() : MenuCover(Kind::Map) {}
};

}  // namespace Kolvane
