#pragma once

#include "core/api/service_container.h"
#include "online/api/achievements.h"

namespace Kolvane {

class AchievementController final : public IAchievementController {
 public:
  void InitializeService() override;
  void UnlockAchievement(const std::string& AchievementID) override;
  void OpenAchievementMenu() override;
  void ReportAchievementProgress(const std::string& AchievementID, double progress) override;
};

// Also keeps the achievements' progress whenever the application may be about to end.
class AchievementControllerContainer final : public ControllerContainer<IAchievementController, AchievementController> {
  void OnPause(bool) override;
  void OnFocus(bool) override;
  void OnQuit() override;
};

}  // namespace Kolvane
