#pragma once

namespace Kolvane {

// One frame of the scenes: start calls, fixed steps, per-frame calls, routines, late calls, routines waiting for the
// frame's end, destruction, scene loads. The host hands out input before it and draws after it.
void StepFrame(float realSeconds);

// What the host tells every component on an active object, between frames.
void ReportFocus(bool focused);
void ReportPause(bool paused);
void ReportQuit();

}  // namespace Kolvane
