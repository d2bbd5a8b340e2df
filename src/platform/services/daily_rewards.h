#pragma once

#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Kolvane {

// Hands out a table of rewards in turn, at most one on each calendar day (UTC), and then starts over. Days of the
// table count from 1. A day that is missed costs nothing.
class DailyRewards final : public Component {
 public:
  struct Reward {
    std::string unit;
    int amount = 0;
  };

  const Reward& GetReward(int day) const { return rewards.at(day - 1); }
  int nextDay() const;
  // In the past when a reward is waiting.
  DateTime nextClaimTime() const;
  bool CanClaim() const { return nextClaimTime() <= DateTime::UtcNow(); }
  // Does nothing unless a reward is waiting.
  void Claim();

  std::vector<Reward> rewards;
  Signal<int> onClaimPrize;
};

}  // namespace Kolvane
