#pragma once

#include <chrono>

namespace Kolvane {

// How often the window begins a frame: at the display's pace while the player plays, and at half of it once nothing
// but the scenery has moved for a while, which spares the battery and, without graphics hardware, the processor. The
// game keeps time all the same, since each frame is given the time that really passed.
class FramePace {
 public:
  using Clock = std::chrono::steady_clock;

  // A little under a sixtieth of a second, so that on most displays their own beat sets the pace.
  static constexpr std::chrono::microseconds kShortestFrame{16'000};
  static constexpr std::chrono::microseconds kRestingFrame{33'000};
  // Longer than a panel takes to open or a flung list to settle.
  static constexpr std::chrono::seconds kStillnessBeforeRest{5};

  // The player did something, or the window changed.
  void Stir(Clock::time_point now) { stirred_ = now; }
  bool resting(Clock::time_point now) const { return now - stirred_ >= kStillnessBeforeRest; }
  // When the frame after one that began at `last` is due.
  Clock::time_point NextFrame(Clock::time_point last, Clock::time_point now) const {
    return last + (resting(now) ? kRestingFrame : kShortestFrame);
  }

 private:
  Clock::time_point stirred_ = Clock::now();
};

}  // namespace Kolvane
