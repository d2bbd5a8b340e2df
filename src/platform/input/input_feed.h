#pragma once

#include "platform/host/host.h"

// The application's side of the input: it queues the host's events and turns them into frames.
namespace Kolvane::Input {

void Queue(HostEvent event);
// Makes as many queued events this frame's input as can be told apart within one frame.
void BeginFrame();
// Every finger that is down is reported as canceled in the next frame.
void CancelTouches();

void MarkTouchOnWidget(int id);
// A widget took this frame's wheel, so it is no pinch.
void ConsumeWheel();
bool textEntry();

}  // namespace Kolvane::Input
