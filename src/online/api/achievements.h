#pragma once

#include <string>

#include "core/api/service.h"

namespace Kolvane {

// Achievements go by their names in assets/data/online/achievements.toml. A failure is only logged.
class IAchievementController : public IControllerService {
 public:
  virtual void UnlockAchievement(const std::string& AchievementID) = 0;
  virtual void OpenAchievementMenu() = 0;
  // Fills the achievement's bar and never unlocks it.
  virtual void ReportAchievementProgress(const std::string& AchievementID, double progress) = 0;
};

inline void UnlockAchievement(const std::string& name) {
  GetController<IAchievementController>().UnlockAchievement(name);
}

inline void ReportAchievementProgress(const std::string& name, double progress) {
  GetController<IAchievementController>().ReportAchievementProgress(name, progress);
}

}  // namespace Kolvane
