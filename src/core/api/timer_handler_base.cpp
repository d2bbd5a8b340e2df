/*
 * Runs a handler's timers in passes, one for each check of the game clock or call of RunPass. A
 * pass first carries out the removals that were requested, then ticks the timers and sorts out
 * those that are finished or failed, and last aborts or finishes these. The list itself belongs to
 * the subclass, which is reached through Running and Drop.
 */
#include "core/api/timer_handler_base.h"

#include "core/api/checks.h"
#include "core/api/game_saver.h"
#include "map/api/hex_gen.h"
#include "map/api/map_list.h"
#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace Kolvane {
namespace {

std::string TextOf(const Ref<ITimerBase>& timer) {
  if (!timer) return "null";
  // Dereferencing gives the timer's dynamic type, not the interface's, and needs the null check
  // above.
  const std::string type = TypeName(typeid(*timer));
  const Ref<Component> component = timer.As<Component>();
  return component ? Format("{0} ({1})", component->object().name(), type) : type;
}

// A timer that has just failed may well fail to describe itself too.
std::string Describe(const ITimerBase& timer) {
  try {
    return timer.ClassLogableInfo();
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace

TimerHandlerCore::TimerHandlerCore(bool ClearAfterTimer) : clearAfterTimer_(ClearAfterTimer) {
  serviceDependencies_.insert(serviceDependencies_.end(),
                              {ServiceType::Of<IDayPassSystem>(), ServiceType::Of<IGameSaver>(),
                               ServiceType::Of<IHexGeneration>(), ServiceType::Of<IMapList>()});
}

std::string TimerHandlerCore::Name() const { return TypeName(typeid(*this)); }

void TimerHandlerCore::SynchonizeWithDayTimer() {
  StartCheck<GenericSecondCheck>(
      Name() + " Timer Check", [this] { RunPass(); },
      [this] { return Format("Timer List Data: \nTimerList Count: {0} \n", Running().size()); });
}

void TimerHandlerCore::RequestRemoval(const Ref<ITimerBase>& timer) {
  // The timer stays in the list until the next pass, but IsLeaving reports it from now on.
  if (Contains(Running(), timer)) {
    removeTimers_.push_back(timer);
  } else {
    Log::Warning("The timer {0} could not be removed because it is not within the timerList.", TextOf(timer));
  }
}

void TimerHandlerCore::RunPass() {
  // The exchange empties the requests before the loop, so that those made later in this pass wait
  // for the next one.
  for (const Ref<ITimerBase>& timer : std::exchange(removeTimers_, {})) {
    Log::Info("Removing timer from {0}", Name());
    Drop(timer);
  }

  Timers finishedTimers;
  Timers abortTimers;
  // Running returns a copy, so Tick can drop an entry from the real list while this loop goes on.
  for (const Ref<ITimerBase>& timer : Running()) Tick(timer, finishedTimers, abortTimers);

  for (const Ref<ITimerBase>& timer : abortTimers) {
    // The drop does not depend on the result, so a timer whose abort fails leaves the list too.
    Guard("Aborting the timer " + TextOf(timer), [&] { timer->Abort(); });
    Drop(timer);
  }
  for (const Ref<ITimerBase>& timer : finishedTimers) {
    const bool finished = Guard("Finishing the timer " + TextOf(timer), [&] { timer->FinishTimer(); });
    if (clearAfterTimer_ || !finished) Drop(timer);
  }
}

void TimerHandlerCore::Tick(const Ref<ITimerBase>& timer, Timers& finishedTimers, Timers& abortTimers) {
  if (!timer) {
    // A null entry whose removal was requested during this pass is left to the start of the next
    // one, without an error.
    if (IsLeaving(timer)) return;
    Log::Error("A timer inside {0} is null, it cannot abort. It will be removed from the list.\n{1}", Name(),
               NullReferenceError());
    Drop(timer);
    return;
  }
  const auto abort = [&](std::string_view reason, const std::exception& error) {
    Log::Info("{0}", Describe(*timer));
    Log::Error("Timer {0} within TimerHandler {1} has been added to the abort list{2} \n {3}", TextOf(timer), Name(),
               reason, error);
    abortTimers.push_back(timer);
  };
  // Handlers are tried in order, so the specific one stands first to add its reason to the log.
  try {
    // Tested before the tick: a timer whose tick takes its last second now is finished in the next
    // pass, not in this one.
    if (timer->Countdown().TimerFinished()) {
      finishedTimers.push_back(timer);
    } else {
      timer->TickDownTime();
    }
  } catch (const NullReferenceError& error) {
    abort(" due to a Null Reference Exception:", error);
  } catch (const std::exception& error) {
    abort("", error);
  }
}

}  // namespace Kolvane
