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
  onClaimPrize.Emit(day);
  Preferences::SetInt(kLastDayKey, day);
  Preferences::SetString(kLastClaimKey, ToText(DateTime::UtcNow()));
  // The reward itself is kept at once, so the claim must be too, or a game that is closed uncleanly pays it again.
  Preferences::Save();
}

}  // namespace Kolvane
