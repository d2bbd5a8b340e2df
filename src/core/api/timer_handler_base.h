#pragma once

#include <vector>

#include "core/api/service.h"
#include "core/api/timer.h"
#include "platform/base/containers.h"

namespace Kolvane {

template <class T, class D>
class ITimerHandler {
 public:
  virtual ~ITimerHandler() = default;
  virtual void TickAllTimersDown() = 0;
  // Makes or finds the timer for the record, starts it and appends it to `timerList`.
  virtual void InitiateTimer(Shared<D> record) = 0;
  virtual void LoadTimers(const std::vector<Shared<D>>& records) = 0;
  virtual void RemoveTimer(const Ref<T>& timer) = 0;
};

// The part of `TimerHandlerBase` that does not depend on the kind of timer. It waits for the clock, the save and the
// map.
class TimerHandlerCore : public virtual IServiceDependOn {
 protected:
  using Timers = std::vector<Ref<ITimerBase>>;

  explicit TimerHandlerCore(bool ClearAfterTimer);

  // Call it once, while starting: from the next frame on the timers are ticked every game second.
  void SynchonizeWithDayTimer();
  void RunPass();
  void RequestRemoval(const Ref<ITimerBase>& timer);
  bool IsLeaving(const Ref<ITimerBase>& timer) const { return Contains(removeTimers_, timer); }

 private:
  virtual Timers Running() const = 0;
  virtual void Drop(const Ref<ITimerBase>& timer) = 0;

  std::string Name() const;
  void Tick(const Ref<ITimerBase>& timer, Timers& finishedTimers, Timers& abortTimers);

  bool clearAfterTimer_;
  Timers removeTimers_;
};

// The base of a service that runs timers of the class T with the records D. A timer of N seconds is ticked N times and
// finished in the next pass. One that fails is aborted and dropped. See docs/services.md.
template <class T, class D>
class TimerHandlerBase : public TimerHandlerCore, public ITimerHandler<T, D> {
 public:
  void TickAllTimersDown() override { RunPass(); }

  void LoadTimers(const std::vector<Shared<D>>& records) override {
    for (const Shared<D>& record : std::vector(records)) this->InitiateTimer(record);
  }

  // It leaves `timerList` at the start of the next pass, and is no longer saved.
  void RemoveTimer(const Ref<T>& timer) override { RequestRemoval(timer); }

 protected:
  // Unless they are cleared, finished timers are finished again every second until they restart or are removed.
  explicit TimerHandlerBase(bool ClearAfterTimer) : TimerHandlerCore(ClearAfterTimer) {}

  // Those of `timerList` that are neither destroyed nor about to be removed.
  std::vector<Ref<T>> LiveTimers() const {
    std::vector<Ref<T>> live;
    for (const Ref<T>& timer : timerList) {
      if (timer && !IsLeaving(timer)) live.push_back(timer);
    }
    return live;
  }

  // What `Save` stores.
  std::vector<Shared<D>> TimerRecords() const {
    std::vector<Shared<D>> records;
    for (const Ref<T>& timer : LiveTimers()) records.push_back(timer->TimeLeft());
    return records;
  }

  std::vector<Ref<T>> timerList;

 private:
  Timers Running() const final { return {timerList.begin(), timerList.end()}; }

  void Drop(const Ref<ITimerBase>& timer) final {
    const int index = IndexOf(Running(), timer);
    if (index >= 0) timerList.erase(timerList.begin() + index);
  }
};

}  // namespace Kolvane
