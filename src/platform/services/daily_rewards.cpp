#include "platform/services/daily_rewards.h"

#include "platform/base/containers.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

constexpr const char* kLastDayKey = "daily_reward_day";
constexpr const char* kLastClaimKey = "daily_reward_claimed_at";

}  // namespace

int DailyRewards::nextDay() const {
  const int lastDay = Preferences::GetInt(kLastDayKey);
  return lastDay > 0 && lastDay < Count(rewards) ? lastDay + 1 : 1;
}

DateTime DailyRewards::nextClaimTime() const {
  const std::optional<DateTime> lastClaim = TryParseDateTime(Preferences::GetString(kLastClaimKey));
  return lastClaim ? lastClaim->Date() + TimeSpan::FromDays(1) : DateTime();
}

void DailyRewards::Claim() {
  if (!CanClaim()) return;
  const int day = nextDay();
  // The claim is recorded before the reward is paid, so that the payment can keep both in one write. Nothing is
  // written before the payment, so a game that ends in between has claimed nothing.
  Preferences::SetInt(kLastDayKey, day);
  Preferences::SetString(kLastClaimKey, ToText(DateTime::UtcNow()));
  onClaimPrize.Emit(day);
  Preferences::Save();
}

}  // namespace Kolvane
