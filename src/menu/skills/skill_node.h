#pragma once

#include <string>
#include <vector>

#include "menu/api/skill_type.h"
#include "platform/base/color.h"
#include "platform/base/shared.h"

namespace Kolvane {

inline constexpr int MAX_SKILL_LEVEL = 10;

// One skill of the tree.
struct MainMenuSkillNode {
  int skillID() const { return ToInt(skillType); }
  // By the profile's levels: it depends on nothing, or on at least one skill that has been learnt.
  bool DependenciesMet() const;

  SkillType skillType = SkillType::NO_SKILL;
  std::vector<SkillType> dependencies;
  int cost = 0;  // in prestige, for each level
  int column = 0;
  std::string skillName;
  std::string desc;    // "<skill_level>" stands for the level
  std::string effect;  // of one more level
  std::string icon;
  Color iconColor;
};

using SkillNodes = std::vector<Shared<MainMenuSkillNode>>;

// From assets/data/menu/skills.toml.
SkillNodes LoadSkillNodes();

// The rows of the tree, from the top: first the skills that depend on nothing, then each skill below the first row that
// holds one of its dependencies. A skill that cannot be reached is in none.
std::vector<SkillNodes> ArrangeInRows(SkillNodes nodes);

}  // namespace Kolvane
