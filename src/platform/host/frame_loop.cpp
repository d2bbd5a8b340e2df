/*
 * Drives the program frame by frame, between the host and the platform's systems. RunFrame waits
 * for the host, handles its events, updates unless paused, and then ends or draws. The Application
 * functions reach the loop through variables shared by the whole process: Quit sets a flag that
 * RunFrame reads later, and OpenUrl uses the host that the constructor registered. Destroying a
 * loop clears that host, so only one loop should exist at a time.
 */
#include "platform/host/frame_loop.h"

#include "platform/base/log.h"
#include "platform/host/application.h"
#include "platform/input/input_feed.h"
#include "platform/input/tap_router.h"
#include "platform/net/url.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/world.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_system.h"

namespace Kolvane {
namespace {

Host* currentHost = nullptr;
bool quitRequested = false;
bool debugRequested = false;

void FitScreen(const Host& host) {
  const WindowSize size = host.windowSize();
  Screen::Fit(size.width, size.height);
}

}  // namespace

void Application::Quit() { quitRequested = true; }
bool Application::debug() { return debugRequested; }
void Application::SetDebug(bool debug) { debugRequested = debug; }

// Some addresses come from the server, and the system would open a file or a program just as readily.
void Application::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("The address {0} was not opened: it is not for the web.", url);
  } else if (currentHost) {
    currentHost->OpenUrl(url);
  }
}

FrameLoop::FrameLoop(Host& host) : host_(host) {
  currentHost = &host;
  // A quit asked of an earlier loop must not end this one. The debug flag is kept, so it may be
  // set before the loop exists.
  quitRequested = false;
  Audio::SetDevice(host.audio());
  FitScreen(host);
  unloadHandler_ = Scenes::Unloaded().Connect([](const SceneInfo& scene) {
    if (scene.mode == LoadMode::Replace) Audio::StopLoopingEffects();
  });
}

FrameLoop::~FrameLoop() {
  // The scenes go while the handler, the audio device and the host are still in place, and before
  // the save, so preferences they set on the way out are written.
  Scenes::DestroyAll();
  Scenes::Unloaded().Disconnect(unloadHandler_);
  Preferences::Save();
  Audio::SetDevice(nullptr);
  currentHost = nullptr;
}

void FrameLoop::RunFrame() {
  if (!running_) return;
  const float seconds = host_.AwaitFrame();
  FitScreen(host_);
  // Events come before the update, so a pause among them already holds back this frame.
  for (HostEvent& event : host_.TakeEvents()) Handle(std::move(event));
  if (!paused_) Update(seconds);
  // Stands outside the pause check, so a paused program can quit too. The last frame is updated
  // but not presented.
  if (quitRequested) return End();
  if (host_.wantsDrawing()) host_.Present(Compose());
}

void FrameLoop::Update(float seconds) {
  Input::BeginFrame();
  Guard("A tap", RouteTaps);
  StepFrame(seconds);
  // Follows the step, so the layout takes in what the game has just changed.
  Guard("The interface", Ui::Layout);
  host_.SetTextEntry(Input::textEntry());
  sincePreferencesSaved_ += seconds;
  // Only updated frames add to this time, so it stands still during a pause.
  if (sincePreferencesSaved_ >= secondsBetweenPreferenceSaves) SavePreferences();
}

// The returned list is a member that the next call resets, so the reference serves for one frame.
const DrawList& FrameLoop::Compose() {
  const Ref<Camera> camera = Camera::Main();
  drawList_.Reset(Screen::size(), camera ? camera->background : kBlack);
  Guard("Drawing the world", [this] { DrawWorld(drawList_); });
  Guard("Drawing the interface", [this] { Ui::Draw(drawList_); });
  return drawList_;
}

void FrameLoop::Handle(HostEvent event) {
  using Kind = HostEvent::Kind;
  switch (event.kind) {
    case Kind::FocusLost:
    case Kind::FocusGained:
      return SetFocused(event.kind == Kind::FocusGained);
    case Kind::Paused:
    case Kind::Resumed:
      return SetPaused(event.kind == Kind::Paused);
    case Kind::Quit:
      return Application::Quit();
    default:
      Input::Queue(std::move(event));
  }
}

void FrameLoop::SetFocused(bool focused) {
  // `exchange` gives the old state, so a repeated event changes and reports nothing.
  if (std::exchange(focused_, focused) == focused) return;
  if (!focused) Input::CancelTouches();
  ReportFocus(focused);
  // Comes after the report, so preferences that its handlers set are saved with the rest.
  SavePreferences();
}

void FrameLoop::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  ReportPause(paused);
  SavePreferences();
}

void FrameLoop::SavePreferences() {
  // Each save through here restarts the interval, whatever caused it.
  sincePreferencesSaved_ = 0;
  Preferences::Save();
}

void FrameLoop::End() {
  // From now on RunFrame returns at once, so the quit is reported only once.
  running_ = false;
  ReportQuit();
  SavePreferences();
}

}  // namespace Kolvane
