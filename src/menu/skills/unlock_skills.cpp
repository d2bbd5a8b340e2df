/*
 * Raises a skill in the profile, then brings the achievement, the menu and the analytics up to
 * date.
 */
#include "menu/skills/unlock_skills.h"

#include "menu/api/profile.h"
#include "menu/skills/skills_menu.h"
#include "online/api/achievements.h"
#include "platform/services/analytics.h"

namespace Kolvane {
namespace {

constexpr int kSkillsOfTheSkilled = 45;

class UnlockSkillsManager final : public IUnlockSkills, public IUpdateable<> {
 public:
  explicit UnlockSkillsManager(Ref<Skills_Menu> menu) : menu_(menu) {}

  // The level is added first, because the count and the refreshed menu both read the profile.
  void UnlockSkill(SkillType skillType) override {
    Profile().AddSkillLevel(skillType);
    const int learnt = Profile().SkillCount();
    if (learnt >= kSkillsOfTheSkilled) {
      UnlockAchievement("Skilled");
    } else {
      // Reports a percentage: 9 of 45 gives 20. The 100.0 keeps the fraction that whole numbers
      // would drop.
      ReportAchievementProgress("Skilled", learnt * 100.0 / kSkillsOfTheSkilled);
    }
    UpdateObject();
    Analytics::Send("unlocked_skill", {{"SkillType", skillType}});
  }

  void UpdateObject() override { menu_->RefreshSkillUnlockMenu(); }

 private:
  Ref<Skills_Menu> menu_;
};

}  // namespace

Shared<IUnlockSkills> UnlockSkillsSystemContainer::CreateNewSystem() {
  return MakeShared<UnlockSkillsManager>(skillMenu);
}

}  // namespace Kolvane
