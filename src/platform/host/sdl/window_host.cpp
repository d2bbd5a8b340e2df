#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/base/log.h"
#include "platform/host/host.h"
#include "platform/host/sdl/frame_pace.h"
#include "platform/host/sdl/leaving.h"
#include "platform/host/sdl/mixer.h"
#include "platform/host/sdl/painter.h"
#include "platform/host/sdl/sdl_events.h"
#include "platform/host/sdl/video.h"
#include "platform/host/sdl/window_renderer.h"
#include "platform/render/screen.h"

namespace Kolvane {
namespace {

using Clock = FramePace::Clock;

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestFrameSeconds = 1.0f / 3;
static_assert(FramePace::kRestingFrame < std::chrono::duration<float>(kLongestFrameSeconds),
              "a resting window would slow the game down");

WindowSize SizeForDisplay() {
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int step = std::clamp(usable.h * 9 / 10 / 16, 30, 120);
  return {9 * step, 16 * step};
}

SdlWindow CreateWindow(WindowSize size) {
  if (size.width <= 0) size = SizeForDisplay();
  SdlWindow window(SDL_CreateWindow("Kolvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) ThrowSdlError("The window cannot be opened");
  SDL_SetWindowMinimumSize(window.get(), 180, 320);
  return window;
}

// Waits up to the time given for an event, and returns it if there was one.
std::optional<SDL_Event> AwaitEvent(Clock::time_point until) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
  SDL_Event event;
  if (left <= 0 || SDL_WaitEventTimeout(&event, static_cast<int>(left)) == 0) return std::nullopt;
  return event;
}

class WindowHost final : public Host {
 public:
  explicit WindowHost(WindowSize size)
      : window_(CreateWindow(size)),
        renderer_(CreateWindowRenderer(window_.get())),
        painter_(renderer_.get()),
        mixer_(OpenMixer()),
        leaving_(window_.get()) {
    SDL_StopTextInput();
  }

  // By now the game has saved. SDL cannot take down a window whose display is gone: it would wait for the display for
  // ever.
  ~WindowHost() override {
    if (!leaving_.displayLost()) return;
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
  }

  WindowSize windowSize() const override {
    WindowSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
  }

  std::vector<HostEvent> TakeEvents() override {
    WindowSize points;
    SDL_GetWindowSize(window_.get(), &points.width, &points.height);
    const WindowSize pixels = windowSize();
    std::vector<HostEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) waiting_.push_back(event);
    for (const SDL_Event& event : std::exchange(waiting_, {})) {
      if (Stirs(event)) pace_.Stir(Clock::now());
      pictureLost_ = pictureLost_ || LosesPicture(event);
      if (auto translated = Translate(event, points, pixels)) events.push_back(*translated);
    }
    if (leaving_.due() && !std::exchange(left_, true)) Leave(events);
    return events;
  }

  // At rest the wait ends at the first event, and a touch is answered as soon as it would be at full pace.
  float AwaitFrame() override {
    const Clock::time_point due = pace_.NextFrame(lastFrame_, Clock::now());
    if (pace_.resting(Clock::now())) {
      while (waiting_.empty() && Clock::now() < due) {
        if (const auto event = AwaitEvent(due)) waiting_.push_back(*event);
      }
    }
    std::this_thread::sleep_until(waiting_.empty() ? due : lastFrame_ + FramePace::kShortestFrame);
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> passed = now - std::exchange(lastFrame_, now);
    return std::min(passed.count(), kLongestFrameSeconds);
  }

  bool wantsDrawing() const override {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
  }

  // A frame like the one on the screen is not drawn again: a menu or a dialogue often stands still for a long time.
  void Present(const DrawList& list) override {
    const Rect viewport = Screen::viewport();
    if (!pictureLost_ && viewport == shownViewport_ && list == shown_) return;
    painter_.Paint(list);
    SDL_RenderPresent(renderer_.get());
    shown_ = list;
    shownViewport_ = viewport;
    pictureLost_ = false;
  }

  AudioDevice* audio() override { return mixer_.get(); }

  void SetTextEntry(bool on) override {
    if (on == static_cast<bool>(SDL_IsTextInputActive())) return;
    on ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  void OpenUrl(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {0}: {1}", url, SDL_GetError());
  }

 private:
  void Leave(std::vector<HostEvent>& events) const {
    if (leaving_.displayLost()) Log::Warning("The display is gone: the game saves and ends.");
    events.push_back(HostEvent{HostEvent::Kind::Quit});
  }

  Video video_;
  SdlWindow window_;
  SdlRenderer renderer_;
  Painter painter_;
  std::unique_ptr<AudioDevice> mixer_;
  LeavingWatch leaving_;
  bool left_ = false;
  FramePace pace_;
  Clock::time_point lastFrame_ = Clock::now();
  // Events for the next frame, such as the one that woke a resting window.
  std::vector<SDL_Event> waiting_;
  DrawList shown_;
  Rect shownViewport_;
  bool pictureLost_ = true;
};

}  // namespace

std::unique_ptr<Host> OpenWindow(WindowSize size) { return std::make_unique<WindowHost>(size); }

}  // namespace Kolvane
