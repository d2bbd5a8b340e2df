#pragma once

#include "core/api/timer.h"
#include "map/api/large_time_dingler.h"

namespace Kolvane {

// The log text of a countdown and of its province; `record` may be null.
std::string HexTimerLogText(const HexTimeLeftClass* record);

// A timer on a province that shows itself as the large pop-up. A subclass says what finishing and aborting do.
template <class D>
class LargeDinglerTimerContainer : public LargeTimeDinglerComponent, public ITimer<D> {
 public:
  void TickDownTime() override {
    D& record = *this->TimeLeft();
    record.DecrementTime();
    ChangeTimeText(record.secondsLeft, record.daysLeft);
  }

  std::string ClassLogableInfo() const override { return HexTimerLogText(this->TimeLeft().Get()); }
};

}  // namespace Kolvane
