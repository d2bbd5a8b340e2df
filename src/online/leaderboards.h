/*
 * Implements the leaderboard interface without any state of its own, and pairs it with the
 * container that the application registers.
 */
#pragma once

#include "core/api/service_container.h"
#include "online/api/leaderboards.h"

namespace Kolvane {

class LeaderboardController final : public ILeaderboardController {
 public:
  void InitializeService() override;
  void UpdateQuickestLeaderboard(int days, int seconds) override;
  void UpdateStandardCampaignPointsLeaderboard(int points) override;
  void UpdateQuickestHecticLeaderboard(int days, int seconds) override;
  void OpenLeaderboardUI() override;
};

// Needs no body: the template arguments already name the interface and its implementation.
class LeaderboardControllerContainer final : public ControllerContainer<ILeaderboardController, LeaderboardController> {
};

}  // namespace Kolvane
