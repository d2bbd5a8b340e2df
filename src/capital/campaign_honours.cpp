/*
 * Unlocks achievements and sends leaderboard scores when a campaign ends. Apart from the kind of
 * win, all of it is read from the campaign's data at the moment of the call, so that data must
 * still be that of the ended campaign.
 */
#include "capital/campaign_honours.h"

#include "capital/api/deity_class.h"
#include "capital/scoring.h"
#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "core/api/sacrifice_data.h"
#include "online/api/achievements.h"
#include "online/api/leaderboards.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

// In the order of WinTypes.
constexpr std::array kWinAchievements = {"Domination", "Tater Plentitude", "Took Long Enough",
                                         "Sweet (Yet Cruel) Revenge"};

void UnlockVictoryAchievements(WinTypes type) {
  if (GetData<BuildingData>().AgrarianSocietyEligible) {
    Log::Info("Agrarian society yay");
    UnlockAchievement("Agrarian Society");
  }
  if (CampaignMode() == GameModes::Hectic) UnlockAchievement("Hectic");
  // The win type is the index, so a new one needs its entry in the list, at the same place; `at`
  // throws without it.
  UnlockAchievement(kWinAchievements.at(ToInt(type)));
  if (type == WinTypes::Domination && CampaignMode() == GameModes::Shortened) UnlockAchievement("Fast and Dominating");
}

void ReportQuickestVictory() {
  auto& leaderboards = GetController<ILeaderboardController>();
  const GameModes mode = CampaignMode();
  // Other modes, Custom among them, send no time.
  if (mode == GameModes::Standard || mode == GameModes::Shortened || mode == GameModes::Infinite) {
    leaderboards.UpdateQuickestLeaderboard(DataReference::Day(), DataReference::Sec());
  } else if (mode == GameModes::Hectic) {
    leaderboards.UpdateQuickestHecticLeaderboard(DataReference::Day(), DataReference::Sec());
  }
}

void ReportStandardPoints() {
  if (CampaignMode() != GameModes::Standard) return;
  GetController<ILeaderboardController>().UpdateStandardCampaignPointsLeaderboard(ScoreOf(Factions::Russet));
}

// Each deity's achievement bears its name.
void UnlockDeityAchievement() {
  // A code that names no deity earns nothing here, while CampaignDeity would take it for Kennebec.
  const auto deity = static_cast<Deities>(GetData<SacrificeData>().deityCode);
  if (Contains(EnumValues<Deities>(), deity)) UnlockAchievement(NameOfDeity(deity));
}

}  // namespace

void AwardVictoryHonours(WinTypes type) {
  UnlockVictoryAchievements(type);
  ReportQuickestVictory();
  ReportStandardPoints();
  UnlockDeityAchievement();
}

// A defeat still sends the points of a standard campaign, but no time.
void AwardDefeatHonours() {
  ReportStandardPoints();
  UnlockAchievement("Just the Beginning");
}

}  // namespace Kolvane
