#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/input/input.h"

namespace Kolvane {

class DrawList;

struct WindowSize {
  int width = 0;
  int height = 0;
};

// Something that the player or the system did.
struct HostEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    Wheel,
    KeyDown,
    Text,
    FocusLost,
    FocusGained,
    Paused,
    Resumed,
    Quit,
  };

  Kind kind;
  int finger = 0;
  Vec2 position{};  // on the canvas
  float notches = 0;
  Key key = Key::Back;
  std::string text{};
};

// The machine that the game runs on: its window, input, sound and pace.
class Host {
 public:
  virtual ~Host() = default;

  virtual WindowSize windowSize() const = 0;
  virtual std::vector<HostEvent> TakeEvents() = 0;
  // Waits until the next frame is due, and returns the seconds since the last.
  virtual float AwaitFrame() = 0;

  // While false, no draw list is made at all.
  virtual bool wantsDrawing() const = 0;
  virtual void Present(const DrawList& list) = 0;

  // Null when there is no sound.
  virtual AudioDevice* audio() = 0;
  virtual void SetTextEntry(bool on) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

// Opens the game's window; a size of zero means one that suits the display. Throws
// an Error, with a message for the player, when that is not possible.
std::unique_ptr<Host> OpenWindow(WindowSize size);

// The theme's colours for a message window, which the host does not know.
struct MessageLook {
  Color paper;
  Color ink;
  Color banner;
};

// Tells the player something in a small window of its own, before or without the game's: the title on a banner and the
// text wrapped under it. The window goes by itself after a second and a half, and sooner when the player clicks,
// presses a key or closes it. Where there is no display it shows nothing.
void ShowMessageWindow(const std::string& title, const std::string& text, const MessageLook& look);

// Draws the list into a PNG file as a window of this size would show it. Needs no display.
void SaveScreenshot(const DrawList& list, WindowSize size, const std::string& path);
// Draws it in the same way and keeps nothing: for timing, and to prove that pictures rasterise.
void DrawOffscreen(const DrawList& list, WindowSize size);

}  // namespace Kolvane
