#pragma once

#include "theme/node.h"

namespace Kolvane {

class Image;
class Text;

// A row of a list of modifiers.
class ModifierEffectComponent : public Component {
 public:
  void SetupUIObject(std::string icon, std::string titleText, std::string descriptionText);

  Ref<Image> Icon;
  Ref<Text> Title;
  Ref<Text> Description;
};

// An icon beside a title and a description, with a ModifierEffectComponent and the tag "UI Effect".
Node ModifierRow(std::string icon = "", std::string title = "", std::string description = "");

}  // namespace Kolvane
