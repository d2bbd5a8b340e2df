/*
 * Draws two pairs of random numbers on a component of the active scene, one pair anew each frame
 * and the other after each wait of a second.
 */
#include "core/rng_system.h"

#include <limits>

#include "platform/scene/scenes.h"

namespace Kolvane {

void RNGSystem::InitializeService() {
  storage_ = Scenes::ActiveRoot().AddChild("PeridoicRNGContainer").AddComponent<PeriodicRNGContainer>();
}

void PeriodicRNGContainer::OnCreate() { StartRoutine(DrawEverySecond()); }

void PeriodicRNGContainer::OnFrame() { Draw(RIntFrame, R10kFrame); }

Routine PeriodicRNGContainer::DrawEverySecond() {
  while (true) {
    co_await Seconds(1);
    Draw(RIntSecond, R10kSecond);
  }
}

void PeriodicRNGContainer::Draw(int& whole, int& tenThousandths) {
  whole = rdm_.Range(0, std::numeric_limits<int>::max());
  // The last four digits of the same draw, so 1234567 gives 4567.
  tenThousandths = whole % 10000;
}

}  // namespace Kolvane
