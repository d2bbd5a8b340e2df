/*
 * Connects the purchase of a skill to the service that raises its level. An UnlockSkillComponent
 * on each hexagon carries the skill's type, and an accepted purchase hands that type to
 * IUnlockSkills.
 */
#pragma once

#include "menu/api/skill_type.h"
#include "menu/economy/purchase.h"

namespace Kolvane {

class Skills_Menu;

class IUnlockSkills : public ISystemService {
 public:
  // Raises it by a level, which has been paid for.
  virtual void UnlockSkill(SkillType skillType) = 0;
};

class UnlockSkillsSystemContainer final : public SystemContainer<IUnlockSkills> {
 public:
  Ref<Skills_Menu> skillMenu;

 private:
  Shared<IUnlockSkills> CreateNewSystem() override;
};

class UnlockSkillComponent final : public PurchaseObject {
 public:
  void PurchaseAccepted() override { GetSystem<IUnlockSkills>().UnlockSkill(skillType); }
  void PurchaseDenied() override {}

  // Set by `Skill_Displayer::InitializeInfo`, together with the price.
  SkillType skillType = SkillType::NO_SKILL;
};

}  // namespace Kolvane
