/*
 * Drives one frame through `Time`, `Lifecycle`, `Routines` and `Scenes` in a fixed order.
 */
#include "platform/scene/frame.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/routines.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace Kolvane {
namespace {

void RunFixedSteps() {
  // Unspent time carries over: at a 0.02 step, 0.05 runs two steps and leaves 0.01.
  static double owed = 0;
  for (owed += Time::Delta(); owed >= Time::kFixedStep; owed -= Time::kFixedStep) Lifecycle::RunFixedStep();
}

}  // namespace

void StepFrame(float realSeconds) {
  Time::Advance(realSeconds);
  Lifecycle::RunStarts();
  RunFixedSteps();
  Lifecycle::RunFrame();
  Routines::ResumeDue();
  // Components enabled since the first pass need `OnStart` now, or `RunLateFrame` would skip them.
  Lifecycle::RunStarts();
  Lifecycle::RunLateFrame();
  Routines::ResumeAtEndOfFrame();
  Lifecycle::FreeDestroyed();
  Scenes::CarryOutRequests();
}

void ReportFocus(bool focused) { Lifecycle::ReportFocus(focused); }
void ReportPause(bool paused) { Lifecycle::ReportPause(paused); }
void ReportQuit() { Lifecycle::ReportQuit(); }

}  // namespace Kolvane
