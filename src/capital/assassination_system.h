#pragma once

#include "capital/api/assassination.h"
#include "core/api/service_container.h"

namespace Kolvane {

class Animator;
class AssassinationStage;
class Text;

// Puts the assassination attempts into the scene, and holds the figures and widgets that show them.
class AssassinationSystemContainer final : public SystemContainer<IManageAssassinationAttempt> {
 public:
  void TapForAssassination() { ReturnService().CountTap(); }
  // Whatever the chance and the cooldown.
  void StartAssassinationNoCooldown() { ReturnService().AssassinationAttempt(DrawAssassinationTaps()); }

  Ref<AssassinationStage> stage;
  Ref<Text> assassinationText;  // counts the taps
  Ref<GameObject> assassinationNotification, assassinationTapIndicator;
  Ref<Animator> PotatoCharacter, spy1, spy2, ninja;
  Ref<GameObject> lifeLossObject;
  Ref<Text> lifeLossHealthCount;

 private:
  Shared<IManageAssassinationAttempt> CreateNewSystem() override;
};

}  // namespace Kolvane
