#pragma once

#include "core/api/menu_manager.h"
#include "menu/skills/skill_node.h"
#include "platform/base/dictionary.h"
#include "theme/node.h"
#include "theme/palette.h"

namespace Kolvane {

class Image;
class LinkLine;
class Skills_Menu;

// One hexagon of the tree. Its object also carries the UnlockSkillComponent that buys its skill.
class Skill_Displayer final : public Component {
 public:
  void InitializeInfo();
  void SetColors(Color color);
  void SetImage(std::string picture);

  Shared<MainMenuSkillNode> skillInfo;
  Ref<Image> innerHexagon, skillIcon;
  Ref<Text> levelText;
  Ref<Skills_Menu> skillMenu;
  std::vector<Ref<LinkLine>> lines;  // to its parents
};

// Lays the skills out when it starts, and colours them by the profile's levels.
class Skill_Tree final : public Component, public IUpdateable<> {
 public:
  static constexpr int columnCount = 5;

  void UpdateObject() override;

  SkillNodes allSkillNodes = LoadSkillNodes();
  Ref<Skills_Menu> skillMenu;
  Color disabledRuneColor = Color::FromRgb(0x5c5148);
  Color finishedRuneColor = Palette::kGold;
  Dictionary<SkillType, Ref<Skill_Displayer>> skillDictionary;

 private:
  void OnStart() override { DisplayTemplate(); }
  // A cloud load may have changed the levels meanwhile.
  void OnEnable() override { UpdateObject(); }

  void DisplayTemplate();
  void PlaceButton(const Shared<MainMenuSkillNode>& node, int row);
  void DisplayConnections(const SkillNodes& row, const SkillNodes& rowAbove);
  void SetUpButtonGraphics(Skill_Displayer& button) const;
};

// The tree, to be put in a Scroll. `.Into(ref)` gives the Skill_Tree.
Node SkillTree(Skills_Menu& menu);

}  // namespace Kolvane
