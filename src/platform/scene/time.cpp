/*
 * Keeps a real and a scaled clock, both moved by `Time::Advance`, and the number of holds that
 * stop the scaled one.
 */
#include "platform/scene/time.h"

namespace Kolvane {
namespace {

float delta = 0;
float realDelta = 0;
double now = 0;
double realNow = 0;
int64_t frameCount = 0;
float baseSpeed = 1;
int holds = 0;
// Starts at 1 because 0 in a `PauseHold` means that it is not held.
int sceneNumber = 1;

}  // namespace

float Time::Delta() { return delta; }
float Time::RealDelta() { return realDelta; }
double Time::Now() { return now; }
double Time::RealNow() { return realNow; }
int64_t Time::FrameCount() { return frameCount; }
float Time::Scale() { return IsPaused() ? 0 : baseSpeed; }
bool Time::IsPaused() { return holds > 0; }
float Time::BaseSpeed() { return baseSpeed; }
void Time::SetBaseSpeed(float speed) { baseSpeed = speed > 0 ? speed : 0; }

void Time::Advance(float realSeconds) {
  ++frameCount;
  realDelta = realSeconds;
  realNow += realDelta;
  // At base speed 2, a real 0.02 gives 0.04; under a hold it gives 0.
  delta = realSeconds * Scale();
  now += delta;
}

void Time::ResetForNewScene() {
  ++sceneNumber;
  holds = 0;
  baseSpeed = 1;
}

void PauseHold::Take() {
  if (IsHeld()) return;
  takenInScene_ = sceneNumber;
  ++holds;
}

void PauseHold::Release() {
  // A hold from an earlier scene is not counted down: the reset already cleared it, and `holds`
  // would fall to -1.
  if (IsHeld()) --holds;
  takenInScene_ = 0;
}

bool PauseHold::IsHeld() const { return takenInScene_ == sceneNumber; }

}  // namespace Kolvane
