#pragma once

#include <utility>

#include "platform/host/host.h"

namespace Kolvane {

// A host with nothing behind it, for simulations and tests: frames have a fixed length and take no
// time, input is whatever is posted, and nothing is drawn or heard.
class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(WindowSize size) : size_(size) {}

  void Post(HostEvent event) { events_.push_back(std::move(event)); }
  void Resize(WindowSize size) { size_ = size; }
  float frameSeconds() const { return frameSeconds_; }
  void SetFrameSeconds(float seconds) { frameSeconds_ = seconds; }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  WindowSize windowSize() const override { return size_; }
  std::vector<HostEvent> TakeEvents() override { return std::exchange(events_, {}); }
  float AwaitFrame() override { return frameSeconds_; }
  bool wantsDrawing() const override { return false; }
  void Present(const DrawList&) override {}
  AudioDevice* audio() override { return nullptr; }
  void SetTextEntry(bool) override {}
  void OpenUrl(const std::string& url) override { openedUrls_.push_back(url); }

 private:
  WindowSize size_;
  float frameSeconds_ = 1.0f / 64;  // a power of two, so that frames add up to exact seconds
  std::vector<HostEvent> events_;
  std::vector<std::string> openedUrls_;
};

}  // namespace Kolvane
