/*
 * Turns elapsed scaled seconds into day, 20-second and second checks, in two stages joined by
 * `due_`. The routine's `Tick` moves the saved clock and only sets flags; the next update call
 * takes in list changes, clears the flags and runs the checks. Two ticks before one update
 * therefore raise a signal once.
 */
#include "core/day_clock.h"

#include "core/api/data_handler.h"
#include "core/api/time_left.h"
#include "core/api/world_data.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"

namespace Kolvane {

void CheckSignal::Remove(IDoCheck& check) {
  if (Contains(running_, &check)) toRemove_.push_back(&check);
}

void CheckSignal::TakeInAndStop() {
  // `takenIn_` keeps the ownership, so the raw pointers in `running_` stay valid.
  for (const Shared<IDoCheck>& check : toAdd_) {
    takenIn_.push_back(check);
    running_.push_back(check.Get());
  }
  toAdd_.clear();
  for (IDoCheck* check : toRemove_) std::erase(running_, check);
  toRemove_.clear();
}

void CheckSignal::Raise() const {
  for (IDoCheck* check : running_) {
    try {
      check->DoCheck();
    } catch (const std::exception& error) {
      Log::Error("The check {0} failed: {1}", TypeName(typeid(*check)), error);
    }
  }
}

void DayPassFunctionality::InitializeService() {
  host().StartRoutine(TimePassEnumerator());
  updateCall_.Connect(*this, [this] { OnUpdateCall(); });
}

int DayPassFunctionality::Day() const { return GetData<WorldData>().day; }

int DayPassFunctionality::Sec() const { return GetData<WorldData>().sec; }

Routine DayPassFunctionality::TimePassEnumerator() {
  const Until tutorialIsOver([] { return !TutorialOn(); });
  while (true) {
    // Awaited again each round, so the clock stands still whenever a tutorial is on.
    co_await tutorialIsOver;
    co_await Seconds(1);
    Tick();
  }
}

void DayPassFunctionality::Tick() {
  WorldData& world = GetData<WorldData>();
  ++secondsSinceStart_;
  due_.DoSecond = true;
  if (--world.sec <= 0) {
    world.sec = kSecondsPerDay;
    ++world.day;
    due_.DoMinute = true;
  }
  if (world.sec % 20 == 0) due_.DoSecond20 = true;
}

void DayPassFunctionality::OnUpdateCall() {
  // All three lists settle before the first signal is raised, so a check added by another starts
  // no sooner than the next update.
  for (CheckSignal* signal : {&MinutePass, &Second20Pass, &SecondPass}) signal->TakeInAndStop();
  const Due due = std::exchange(due_, {});
  if (due.DoMinute) MinutePass.Raise();
  if (due.DoSecond20) Second20Pass.Raise();
  if (due.DoSecond) SecondPass.Raise();
}

}  // namespace Kolvane
