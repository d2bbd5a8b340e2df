/*
 * Passes achievement requests on to the platform's game services and turns failures into log
 * warnings. InitializeService has to come first: an unlock or a progress report made before the
 * services are initialised is dropped, not queued. The container saves the progress on the
 * application's pause, focus and quit events.
 */
#include "online/achievements.h"

#include "online/ui/game_services_screens.h"
#include "platform/base/log.h"
#include "platform/services/game_services.h"

namespace Kolvane {

void AchievementController::InitializeService() { GameServices::Initialize(); }

// Nothing is returned, so a caller cannot tell a failed unlock from a successful one.
void AchievementController::UnlockAchievement(const std::string& AchievementID) {
  if (!GameServices::initialized()) {
    Log::Warning("The achievement {0} cannot be unlocked while the game services are not initialised.", AchievementID);
  } else if (!GameServices::UnlockAchievement(AchievementID)) {
    Log::Warning("Unlocking the achievement {0} was unsuccessful.", AchievementID);
  }
}

// The progress is handed over as it is, with no scaling or range check, so the caller must use the
// unit that the services expect.
void AchievementController::ReportAchievementProgress(const std::string& AchievementID, double progress) {
  if (!GameServices::initialized()) {
    Log::Warning("The progress of the achievement {0} cannot be reported while the game services are not initialised.",
                 AchievementID);
  } else if (!GameServices::ReportProgress(AchievementID, progress)) {
    Log::Warning("The progress reporting of the achievement {0} was unsuccessful.", AchievementID);
  }
}

void AchievementController::OpenAchievementMenu() { ShowAchievementsScreen(); }

// The argument is ignored here and in OnFocus, so the progress is saved both when the application
// goes away and when it comes back.
void AchievementControllerContainer::OnPause(bool) { GameServices::SaveProgress(); }
void AchievementControllerContainer::OnFocus(bool) { GameServices::SaveProgress(); }
void AchievementControllerContainer::OnQuit() { GameServices::SaveProgress(); }

}  // namespace Kolvane
