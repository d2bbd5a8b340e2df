#pragma once

#include "core/api/error_loggable.h"
#include "core/api/time_left.h"

namespace Kolvane {

class IAbortable {
 public:
  virtual ~IAbortable() = default;
  virtual void Abort() = 0;
};

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() {}
};

// A timer, whatever its record.
class ITimerBase : public IAbortable, public IInitializable, public IErrorLoggable {
 public:
  virtual const TimeLeftData& Countdown() const = 0;
  // Once a game second until the countdown is finished.
  virtual void TickDownTime() = 0;
  // One second after that.
  virtual void FinishTimer() = 0;
};

// A running countdown with its saved record D. A timer is a component, or a plain object that derives from `Tracked`
// and has an owner: its handler only holds a `Ref`.
template <class D>
class ITimer : public ITimerBase {
 public:
  const Shared<D>& TimeLeft() const { return timeLeft_; }
  void SetTimeLeft(Shared<D> record) { timeLeft_ = std::move(record); }
  const TimeLeftData& Countdown() const final { return *timeLeft_; }

 private:
  Shared<D> timeLeft_;
};

}  // namespace Kolvane
