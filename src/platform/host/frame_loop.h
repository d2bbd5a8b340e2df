#pragma once

#include <optional>

#include "platform/host/host.h"
#include "platform/render/draw_list.h"

namespace Kolvane {

// Runs the game on a host, frame by frame. There is one at a time.
class FrameLoop {
 public:
  explicit FrameLoop(Host& host);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // Input, the scene's update, and drawing if the host wants it. A minimised game stands still.
  void RunFrame();
  bool running() const { return running_; }

  // What the screen shows now.
  const DrawList& Compose();

  // They are also saved whenever the player leaves the game.
  float secondsBetweenPreferenceSaves = 3;

 private:
  void Update(float seconds);
  void Handle(HostEvent event);
  void SetFocused(bool focused);
  void SetPaused(bool paused);
  void SavePreferences();
  void End();

  Host& host_;
  DrawList drawList_;
  int unloadHandler_;
  bool running_ = true;
  bool focused_ = true;
  bool paused_ = false;
  float sincePreferencesSaved_ = 0;
};

}  // namespace Kolvane
