// Preloaded into the game, it makes the game fail as soon as it finds its display gone: the first call for the
// window's events after the loss throws, as any failure that no one catches would, so that a test can see that the
// game still says why it ends.
//
//   LD_PRELOAD=build/fail_on_lost_display.so build/kolvane ...
//
// The failure reads "The game failed after its display was lost." Under AddressSanitizer, set
// ASAN_OPTIONS=verify_asan_link_order=0.

#include <dlfcn.h>

#include <stdexcept>

struct _XDisplay;
union SDL_Event;

namespace {

using ExitHandler = void (*)(_XDisplay*, void*);

ExitHandler gamesHandler = nullptr;
bool lost = false;

template <class Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void OnDisplayLost(_XDisplay* display, void* data) {
  lost = true;
  if (gamesHandler) gamesHandler(display, data);
}

}  // namespace

extern "C" {

void XSetIOErrorExitHandler(_XDisplay* display, ExitHandler handler, void* data) {
  static const auto real = Real<void (*)(_XDisplay*, ExitHandler, void*)>("XSetIOErrorExitHandler");
  gamesHandler = handler;
  real(display, handler ? OnDisplayLost : nullptr, data);
}

int SDL_PollEvent(SDL_Event* event) {
  static const auto real = Real<int (*)(SDL_Event*)>("SDL_PollEvent");
  const int result = real(event);
  if (lost) {
    lost = false;
    throw std::runtime_error("The game failed after its display was lost.");
  }
  return result;
}

}  // extern "C"
