#pragma once

#include "platform/scene/game_object.h"

namespace Kolvane {

class Animator;
class Button;
class Image;
class SmallTimeDingler;

// Floats over a collection building: a small timer that gives way to a collect button.
class CollectionPopUp final : public Component {
 public:
  // On both the timer and the button.
  void SetIcon(const std::string& picture);
  void ShowReady(bool ready);

  Ref<SmallTimeDingler> timer;
  Ref<Button> clicker;
  Ref<Image> clickerIcon;
  Ref<GameObject> hoe;  // only on a farm
  Ref<Animator> animator;
};

void FarmPopUpTemplate(GameObject& object);
void CompostPopUpTemplate(GameObject& object);
void ResearchPopUpTemplate(GameObject& object);

}  // namespace Kolvane
