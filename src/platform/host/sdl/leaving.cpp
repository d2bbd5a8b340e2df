#include "platform/host/sdl/leaving.h"

#include <SDL2/SDL_syswm.h>

#include <cstdio>

namespace Kolvane {
namespace {

volatile std::sig_atomic_t hungUp = 0;
bool lost = false;

void OnHangUp(int) { hungUp = 1; }

// Xlib's own would end the program here.
int OnBrokenConnection(Display* display) {
  std::fprintf(stderr, "kolvane: The connection to the display %s is broken.\n", DisplayString(display));
  return 0;
}

// Called next for the window's display, in place of ending the program.
void OnDisplayLost(Display*, void*) { lost = true; }

}  // namespace

LeavingWatch::LeavingWatch(SDL_Window* window) {
  hungUp = 0;
  lost = false;
  sigaction(SIGHUP, nullptr, &hangUpBefore_);
  // As SDL does for its signals, a hangup that the game was started to ignore (nohup) stays ignored.
  if (hangUpBefore_.sa_handler == SIG_DFL) {
    struct sigaction action {};
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
  }
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    brokenConnectionBefore_ = XSetIOErrorHandler(OnBrokenConnection);
    XSetIOErrorExitHandler(info.info.x11.display, OnDisplayLost, nullptr);
  }
}

LeavingWatch::~LeavingWatch() {
  if (brokenConnectionBefore_) XSetIOErrorHandler(brokenConnectionBefore_);
  sigaction(SIGHUP, &hangUpBefore_, nullptr);
}

bool LeavingWatch::due() const { return hungUp || lost; }
bool LeavingWatch::displayLost() const { return lost; }

}  // namespace Kolvane
