#pragma once

#include <SDL2/SDL.h>

#include <csignal>

// Xlib's display. Its header is kept out of here: its macros would clash with the game's names.
struct _XDisplay;

namespace Kolvane {

// The ways of leaving that SDL does not turn into its quit event, as it does SIGINT and SIGTERM: a hangup, when the
// terminal that started the game is closed, and the loss of the X display, when the player logs out with the game
// open. Xlib ends the program as it reports a lost display, unless both its handlers for that are replaced; then every
// later call on that display does nothing, and the game has the time to save as it does on leaving. There is one at a
// time.
class LeavingWatch {
 public:
  explicit LeavingWatch(SDL_Window* window);
  ~LeavingWatch();
  LeavingWatch(const LeavingWatch&) = delete;
  LeavingWatch& operator=(const LeavingWatch&) = delete;

  // Whether the game should leave.
  bool due() const;
  // Whether the display is gone. SDL can then no longer take the window down: it would wait for ever for the display.
  bool displayLost() const;

 private:
  struct sigaction hangUpBefore_ {};
  int (*brokenConnectionBefore_)(_XDisplay*) = nullptr;
};

}  // namespace Kolvane
