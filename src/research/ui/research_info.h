#pragma once

#include "platform/scene/game_object.h"

namespace Kolvane {

class Image;
class Research_Menu;
class SkillInfo;
class Text;

// The sheet that describes the selected technology and sells it.
class Research_Info final : public Component {
 public:
  static Research_Info& BuildUnder(GameObject& parent, Research_Menu& controller);

  void Show(const SkillInfo& skill);

  Ref<Image> sprite, costImage;
  Ref<Text> rName, extraTitle, cost, description, effect, status;
  Ref<GameObject> researchButton;
};

// A backslash and an n stand for a line break.
std::string WithLineBreaks(std::string_view text);

}  // namespace Kolvane
