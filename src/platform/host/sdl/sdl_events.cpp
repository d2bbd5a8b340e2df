/*
 * Turns SDL events into HostEvents, and tells which events wake the window and which may cost it
 * its picture. Translate reduces pointer positions to shares of the window, which OnCanvas scales
 * to pixels and hands to Screen for canvas coordinates. The mouse takes the part of a finger, so
 * both arrive as the same kinds of event. Nothing is kept between calls.
 */
#include "platform/host/sdl/sdl_events.h"

#include "platform/render/screen.h"

namespace Kolvane {
namespace {

using Kind = HostEvent::Kind;

// Touch ids are masked to be non-negative, so the mouse can never be taken for one of them.
constexpr int kMouseFinger = -1;

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // Holding the key down must not go back several times. The other keys do repeat, so that a
      // held Backspace keeps deleting.
      return event.repeat ? std::nullopt : std::optional(Key::Back);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    default:
      return std::nullopt;
  }
}

std::optional<HostEvent> FromWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return HostEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return HostEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_MINIMIZED:
      return HostEvent{Kind::Paused};
    // A minimised window can come back restored or maximised, so both resume. Resumed may
    // therefore arrive without a Paused before it.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return HostEvent{Kind::Resumed};
    default:
      return std::nullopt;
  }
}

Vec2 OnCanvas(float shareX, float shareY, WindowSize pixels) {
  return Screen::FromWindow({shareX * static_cast<float>(pixels.width), shareY * static_cast<float>(pixels.height)});
}

}  // namespace

std::optional<HostEvent> Translate(const SDL_Event& event, WindowSize points, WindowSize pixels) {
  const auto mouse = [&](Kind kind, int x, int y, float notches = 0) {
    // Dividing by the size in points makes the position independent of display density: x = 200 in
    // a window 800 points and 1600 pixels wide is a share of 0.25, or pixel 400.
    const Vec2 position = OnCanvas(static_cast<float>(x) / static_cast<float>(points.width),
                                   static_cast<float>(y) / static_cast<float>(points.height), pixels);
    return HostEvent{kind, kMouseFinger, position, notches};
  };
  const auto finger = [&](Kind kind) {
    // SDL's finger ids have 64 bits; the mask keeps the low 31, which fit an int. Touch positions
    // already come as shares of the window.
    return HostEvent{kind, static_cast<int>(event.tfinger.fingerId & INT32_MAX),
                     OnCanvas(event.tfinger.x, event.tfinger.y, pixels)};
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.button.state == SDL_PRESSED ? Kind::FingerDown : Kind::FingerUp, event.button.x,
                   event.button.y);
    case SDL_MOUSEMOTION:
      // Sent whether or not the button is held, so a FingerMove can come without a FingerDown.
      return mouse(Kind::FingerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
      return mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return finger(Kind::FingerDown);
    case SDL_FINGERMOTION:
      return finger(Kind::FingerMove);
    case SDL_FINGERUP:
      return finger(Kind::FingerUp);
    case SDL_KEYDOWN:
      if (const auto key = KeyOf(event.key)) return HostEvent{.kind = Kind::KeyDown, .key = *key};
      return std::nullopt;
    case SDL_TEXTINPUT:
      return HostEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      return FromWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      return HostEvent{Kind::Paused};
    case SDL_APP_DIDENTERFOREGROUND:
      return HostEvent{Kind::Resumed};
    case SDL_QUIT:  // SDL also sends it for SIGINT and SIGTERM
      return HostEvent{Kind::Quit};
    default:
      return std::nullopt;
  }
}

// Wider than Translate: releasing a key, composing text or a gesture counts as activity, although
// it yields no HostEvent.
bool Stirs(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_MULTIGESTURE:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTEDITING:
    case SDL_TEXTINPUT:
    case SDL_WINDOWEVENT:
    case SDL_APP_DIDENTERFOREGROUND:
      return true;
    default:
      return false;
  }
}

// Takes in every window event, not only changes of size or exposure: a needless redraw costs one
// frame, a missed one leaves a stale picture.
bool LosesPicture(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
         event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_APP_DIDENTERFOREGROUND;
}

}  // namespace Kolvane
