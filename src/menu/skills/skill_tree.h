#pragma once

#include "menu/skills/tree_displayer.h"
#include "theme/palette.h"

namespace Kolvane {

class Button;
class Image;
class Skills_Menu;

// One hexagon of the tree. Its object also carries the UnlockSkillComponent that buys its skill.
class Skill_Displayer final : public SkillContainer {
 public:
  void InitializeInfo() override;
  void SetColors(Color color);
  void SetImage(std::string picture);

  Ref<Button> panelButton;
  Ref<Image> innerHexagon, skillIcon;
  Ref<Text> levelText;
  Ref<Skills_Menu> skillMenu;
};

// The tree of skills, coloured by the profile's levels.
class Skill_Tree final : public TreeDisplayer {
 public:
  Ref<Skills_Menu> skillMenu;
  Color disabledRuneColor = Color::FromRgb(0x5c5148);
  Color finishedRuneColor = Palette::kGold;

 private:
  // A cloud load may have changed the levels meanwhile.
  void OnEnable() override { UpdateObject(); }
  void SetUpButtonGraphics(SkillContainer& container) const override;
};

// The tree, to be put in a Scroll. `.Into(ref)` gives the Skill_Tree.
Node SkillTree(Skills_Menu& menu);

}  // namespace Kolvane
