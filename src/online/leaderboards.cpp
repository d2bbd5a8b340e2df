/*
 * Turns victory times and points into score reports for the platform's game services, and keeps no
 * state between calls.
 */
#include "online/leaderboards.h"

#include "online/ui/game_services_screens.h"
#include "platform/services/game_services.h"

namespace Kolvane {
namespace {

// The clock's seconds count down from 60.
int64_t ElapsedMilliseconds(int64_t days, int64_t secondsLeft) { return days * 60000 - secondsLeft * 1000 + 60000; }

}  // namespace

void LeaderboardController::InitializeService() { GameServices::Initialize(); }

// A day lasts 60 seconds, so day 3 with 20 seconds left gives 180000 - 20000 + 60000 = 220000
// milliseconds, and day 0 with 60 left gives 0.
void LeaderboardController::UpdateQuickestLeaderboard(int days, int seconds) {
  GameServices::ReportScore("Quickest Standard Victory", ElapsedMilliseconds(days, seconds));
}

void LeaderboardController::UpdateStandardCampaignPointsLeaderboard(int points) {
  GameServices::ReportScore("Victory Points: Standard Campaign", points);
}

void LeaderboardController::UpdateQuickestHecticLeaderboard(int days, int seconds) {
  GameServices::ReportScore("Quickest Hectic Victory", ElapsedMilliseconds(days, seconds));
}

void LeaderboardController::OpenLeaderboardUI() { ShowLeaderboardsScreen(); }

}  // namespace Kolvane
