#pragma once

#include <cstdint>

namespace Kolvane {

// The frame's times, in seconds. Scaled time stands still under a `PauseHold`; real time never does.
namespace Time {

inline constexpr float kFixedStep = 0.02f;

float Delta();
float RealDelta();
double Now();
double RealNow();
int64_t FrameCount();

// 0 under any hold, and otherwise the base speed.
float Scale();
bool IsPaused();

// Only the debug panel sets this. A scene load resets it to 1.
float BaseSpeed();
void SetBaseSpeed(float speed);

// For the frame loop and the scene loader.
void Advance(float realSeconds);
void ResetForNewScene();

}  // namespace Time

// One hold on the game's one pause. Keep it as a member: it ends with its owner, and with the scene in which it was
// taken. Taking or releasing it twice does no harm.
class PauseHold {
 public:
  PauseHold() = default;
  PauseHold(const PauseHold&) = delete;
  PauseHold& operator=(const PauseHold&) = delete;
  ~PauseHold() { Release(); }

  void Take();
  void Release();
  void Set(bool held) { held ? Take() : Release(); }
  bool IsHeld() const;

 private:
  int takenInScene_ = 0;
};

}  // namespace Kolvane
