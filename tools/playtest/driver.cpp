/*
 * Plays the game by posting host events and running its frame loop by hand. The constructor
 * prepares what the whole process shares, such as files, preferences, random numbers and the
 * clock, before any scene exists; Launch then loads one. Input goes through Send, which runs a
 * frame after each event, and taps, drags, wheel turns and key presses run a few more to settle.
 * Waiting goes through RunUntil, which counts the host's frame time and so gives up after a set
 * number of frames.
 */
#include "playtest/driver.h"

#include <cstdio>

#include "app/scenes.h"
#include "platform/base/date_time.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/host/application.h"
#include "platform/host/command_line.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/preferences.h"
#include "platform/ui/inspection.h"
#include "platform/ui/ui_system.h"

namespace Kolvane {
namespace {

using Kind = HostEvent::Kind;

constexpr double kPatienceSeconds = 3;
constexpr int kFramesToSettle = 3;
constexpr int kFramesOfADrag = 16;
constexpr CalendarTime kFirstMoment{2026, 1, 7, 12};

void SkipFirstLaunch() {
  Preferences::SetInt("firstTime", 0);
  Preferences::SetInt("firstTimeAskPrivacy", 0);
  Preferences::SetInt("tutorial", 0);
  Preferences::SetInt("rivalTutorialDone", 1);
  Preferences::SetInt("siegeTutorialDone", 1);
}

void PrintLog(LogLevel level, std::string_view message) { std::puts(Format("{0}: {1}", level, message).c_str()); }

// Writes a line break as \n, so that each text stays on one line of the report.
std::string Quoted(std::string_view text) { return "\"" + Replace(text, "\n", "\\n") + "\""; }

}  // namespace

DriverOptions DriverOptions::From(CommandLine& line) {
  DriverOptions options;
  options.seed = line.TakeInt("--seed").value_or(options.seed);
  options.dataDir = line.TakeValue("--data-dir").value_or("");
  options.size = line.TakeSize("--size").value_or(options.size);
  options.firstLaunch = line.TakeFlag("--first-launch");
  options.debug = line.TakeFlag("--debug");
  options.verbose = line.TakeFlag("--verbose");
  return options;
}

// The loop is built on the host, so host_ must be declared before loop_. The temporary folder is
// declared before both and therefore outlives them.
Driver::Driver(const DriverOptions& options) : host_(options.size), loop_(host_) {
  if (options.verbose) Log::AddListener(PrintLog);
  // The folder must be chosen before it is locked and before the preferences are loaded. A
  // temporary one is created only if no folder was given.
  Files::SetFolder(options.dataDir.empty() ? temporaryFolder_.emplace().path() : options.dataDir);
  Files::LockFolder();
  Files::SetWaitsForDisk(false);
  Preferences::Load();
  // Comes after Load, so that these values replace what was loaded.
  if (!options.firstLaunch) SkipFirstLaunch();
  Application::SetDebug(options.debug);
  Random::Seed(options.seed);
  // The calendar starts at a fixed moment and moves with Time::RealNow: at 90 seconds it stands 90
  // seconds later. The lambda captures nothing, so it does not depend on this driver's lifetime.
  DateTime::SetClock([] { return DateTime::From(kFirstMoment) + TimeSpan::FromSeconds(Time::RealNow()); });
  // A game before this one in the same process may have left sounds that call into what it has freed.
  Ui::SetClickSound({});
  Ui::SetToggleSound({});
}

void Driver::Launch() { Launch(""); }

void Driver::Launch(const std::string& scene) {
  // exchange returns the old value, so the scenes are registered at this driver's first launch and
  // not again.
  if (!std::exchange(scenesRegistered_, true)) RegisterScenes();
  const Shared<SceneLoad> load = scene.empty() ? Scenes::Load(0) : Scenes::Load(scene);
  WaitUntil("the scene to load", [&] { return load->isDone; });
  RunFrames(kFramesToSettle);
}

void Driver::RunFrames(int count) {
  for (; count > 0; --count) loop_.RunFrame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last. At 0.25 seconds a
  // frame, 1 second allows 4 frames and 5 tests.
  for (; !condition(); seconds -= host_.frameSeconds()) {
    if (seconds <= 0) return false;
    loop_.RunFrame();
  }
  return true;
}

void Driver::Wait(double seconds) {
  // The condition never holds, so the whole time is used up, and the result says nothing.
  RunUntil([] { return false; }, seconds);
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
  // RunUntil counts down its own copy, so the message still gives the full time.
  if (!RunUntil(condition, seconds)) throw PlayError(Format("Waited {0} seconds in vain for {1}.", seconds, what));
}

void Driver::Send(HostEvent event) {
  if (!loop_.running()) throw PlayError("The game has quit.");
  host_.Post(std::move(event));
  loop_.RunFrame();
}

void Driver::Tap(std::string_view label) {
  Ui::Reached reached;
  // Tried again before each frame, as the control may appear late. Animations are finished first,
  // so that the point is where the control comes to rest. The result is kept outside the lambda
  // because the error needs the last attempt's problem.
  const auto reach = [&] {
    Ui::FinishAnimations();
    reached = Ui::Reach(label);
    return reached.point.has_value();
  };
  if (!RunUntil(reach, kPatienceSeconds)) throw PlayError(reached.problem + "\n" + Look());
  TapAt(*reached.point);
}

bool Driver::CanTap(std::string_view label) { return Ui::Reach(label).point.has_value(); }

void Driver::TapAt(Vec2 point) {
  // Each event gets a frame of its own, so the finger is down for one frame before it lifts.
  Send({.kind = Kind::FingerDown, .position = point});
  Send({.kind = Kind::FingerUp, .position = point});
  RunFrames(kFramesToSettle);
}

void Driver::TapWorld(Vec2 place) {
  const Vec2 canvas = Screen::size();
  // On a canvas of 1000 by 2000 this spans 150 to 850 across and 500 to 1500 down.
  const Rect middle{canvas.x * 0.15f, canvas.y * 0.25f, canvas.x * 0.7f, canvas.y * 0.5f};
  if (!middle.Contains(Camera::WorldToCanvas(place))) {
    GameObject& camera = Camera::Main()->object();
    // The camera keeps its z. Its move changes where the place appears, so the canvas point is
    // worked out anew below.
    camera.SetPosition(Vec3(place, camera.position().z));
  }
  TapAt(Camera::WorldToCanvas(place));
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Send({.kind = Kind::FingerDown, .position = from});
  for (int frame = 1; frame <= kFramesOfADrag; ++frame) {
    // Frame 8 of 16 is halfway, and the last move lands on the goal before the finger lifts.
    // Without the cast the division would be between integers and give 0 until the last frame.
    Send({.kind = Kind::FingerMove, .position = Lerp(from, to, static_cast<float>(frame) / kFramesOfADrag)});
  }
  Send({.kind = Kind::FingerUp, .position = to});
  RunFrames(kFramesToSettle);
}

void Driver::Wheel(float notches) {
  Send({.kind = Kind::Wheel, .position = Screen::size() / 2, .notches = notches});
  RunFrames(kFramesToSettle);
}

void Driver::Type(std::string_view text) { Send({.kind = Kind::Text, .text = std::string(text)}); }

void Driver::Press(Key key) {
  Send({.kind = Kind::KeyDown, .key = key});
  RunFrames(kFramesToSettle);
}

void Driver::LoseFocus() { Send({Kind::FocusLost}); }
void Driver::GainFocus() { Send({Kind::FocusGained}); }
void Driver::Quit() { Send({Kind::Quit}); }

bool Driver::Shows(std::string_view text) { return Ui::ShowsText(text); }

void Driver::Expect(std::string_view text) {
  if (!RunUntil([&] { return Shows(text); }, kPatienceSeconds)) {
    throw PlayError(Quoted(text) + " is not shown.\n" + Look());
  }
}

std::string Driver::Look() {
  std::string sight = "Texts:";
  for (const std::string& text : Ui::VisibleTexts()) sight += " " + Quoted(text);
  sight += "\nControls:";
  for (const Ui::TapTarget& target : Ui::TapTargets()) {
    sight += " " + (target.label.empty() ? "" : Quoted(target.label));
    // The object's name is added only where it differs: a control labelled Buy and named BuyButton
    // reads "Buy"[BuyButton], one without a label just [BuyButton].
    if (target.name != target.label) sight += "[" + target.name + "]";
    if (!target.interactable) sight += "(disabled)";
  }
  return sight;
}

void Driver::Shot(const std::string& path) {
  Ui::FinishAnimations();
  SaveScreenshot(loop_.Compose(), host_.windowSize(), path);
}

void Driver::Resize(WindowSize size) {
  host_.Resize(size);
  RunFrames(kFramesToSettle);
}

}  // namespace Kolvane
