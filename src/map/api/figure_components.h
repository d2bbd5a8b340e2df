#pragma once

#include <string>

#include "platform/scene/component.h"

// Components for potato figures.
namespace Kolvane {

// On the figure of the player's leader.
class CharacterPotatoController : public Component {
 public:
  // The death animation calls this as it ends.
  void EndGame();

  std::string defaultHat = "figure/hats/triangle_crown";  // for a leader who wears no crown at the start

 protected:
  void OnStart() override;
};

// Makes an effect follow the top of its figure, and go when the figure goes.
class EffectToTopBoneComponent : public Component {
 public:
  Ref<GameObject> effect;

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace Kolvane
