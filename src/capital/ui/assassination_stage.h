#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Animator;
class AssassinationSystemContainer;
class FigureView;

// The throne room under the top bar in which an attempt is acted out. The whole of it takes the player's taps. The
// leader steps down into it from the portrait, and goes back when it closes. It keeps a place in the court, and is
// drawn over that place in front of the menus, since a panel leaves the assassin's clock running.
class AssassinationStage final : public Component {
 public:
  void Open();
  // Lingers until the figures have finished.
  void Close();
  void Hide();

  Ref<GameObject> place;
  Ref<FigureView> view;
  Ref<Animator> curtain;
  Ref<Animator> leader;
  std::vector<Ref<Animator>> cast;

 private:
  // Also at once, so that a tap in the same frame finds it there.
  void StandOnPlace();
  void OnLateFrame() override { StandOnPlace(); }

  Ref<GameObject> portrait_;
};

// Builds the stage, its cast and the life-loss notice, and fills the container's fields.
void BuildAssassinationViews(AssassinationSystemContainer& container, Animator& leader);

}  // namespace Kolvane
