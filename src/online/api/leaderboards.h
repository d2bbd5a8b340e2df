#pragma once

#include "core/api/service.h"

namespace Kolvane {

// Reports the scores of ended campaigns. `days` and `seconds` are the clock's: the seconds are those left in the day.
class ILeaderboardController : public IControllerService {
 public:
  virtual void UpdateQuickestLeaderboard(int days, int seconds) = 0;
  virtual void UpdateStandardCampaignPointsLeaderboard(int points) = 0;
  virtual void UpdateQuickestHecticLeaderboard(int days, int seconds) = 0;
  virtual void OpenLeaderboardUI() = 0;
};

}  // namespace Kolvane
