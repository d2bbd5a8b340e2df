#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/errors.h"
#include "platform/host/frame_loop.h"
#include "platform/host/headless/headless_host.h"
#include "playtest/error_watch.h"
#include "playtest/temporary_folder.h"

namespace Kolvane {

class CommandLine;

// The game did not do, or did not allow, what was asked of it.
class PlayError : public Error {
 public:
  using Error::Error;
};

struct DriverOptions {
  // Takes --seed, --data-dir, --size, --first-launch, --debug and --verbose.
  static DriverOptions From(CommandLine& line);

  int seed = 1;
  std::string dataDir;  // empty for a fresh temporary folder
  WindowSize size{1080, 1920};
  bool firstLaunch = false;  // otherwise the first launch and the tutorials are marked as done
  bool debug = false;
  bool verbose = false;  // prints the log
};

// Plays the real game without a window, through the same input path as a finger. Time is simulated, the calendar
// included, so a run repeats exactly. Points are on the canvas. What cannot be done throws a PlayError.
class Driver {
 public:
  // No scene is loaded yet: set preferences or write files now, and then `Launch`.
  explicit Driver(const DriverOptions& options = {});

  // Starts the game as the program does, in the main menu.
  void Launch();
  // Starts it in another scene, or goes there.
  void Launch(const std::string& scene);

  void RunFrames(int count = 1);
  // Seconds of real time, which pass also while the game is paused.
  void Wait(double seconds);
  // Runs frames until the condition holds; `what` names it should it not within the time.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 10);

  // By visible text or object name. Gives the control a few seconds to appear, and scrolls to it.
  void Tap(std::string_view label);
  // Whether that would work at once.
  bool CanTap(std::string_view label);
  void TapAt(Vec2 point);
  // Moves the camera there first unless the place is well inside the view.
  void TapWorld(Vec2 place);
  void Drag(Vec2 from, Vec2 to);
  // Over the middle of the screen; positive zooms in and scrolls up.
  void Wheel(float notches);
  void Type(std::string_view text);
  void Press(Key key);
  void Back() { Press(Key::Back); }
  void LoseFocus();
  void GainFocus();
  void Quit();

  // Whether a visible text contains this now.
  bool Shows(std::string_view text);
  // Gives the text a few seconds to appear.
  void Expect(std::string_view text);
  // The visible texts and what can be tapped, for a person to read.
  std::string Look();
  void Shot(const std::string& path);
  void Resize(WindowSize size);

  HeadlessHost& host() { return host_; }
  FrameLoop& loop() { return loop_; }

 private:
  bool RunUntil(const std::function<bool()>& condition, double seconds);
  void Send(HostEvent event);

  std::optional<TemporaryFolder> temporaryFolder_;
  HeadlessHost host_;
  FrameLoop loop_;
  bool scenesRegistered_ = false;
};

}  // namespace Kolvane
