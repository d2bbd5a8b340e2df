#pragma once

namespace Kolvane {

// The preference that holds the best victory points of this week's tournament runs.
inline constexpr const char* kWeeklyBestKey = "current_weekly_tournament_highest_points";

// Shows the game scene's `TournamentRunFinishedMenu`, which submits the week's best and leads back to the main menu.
// Store the week's best and "prestige_gain" first.
void OpenTournamentRunSummary();

}  // namespace Kolvane
