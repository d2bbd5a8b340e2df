#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Animator;
class AssassinationSystemContainer;
class FigureView;

// The throne room under the top bar in which an attempt is acted out. The whole of it takes the player's taps. The
// leader steps down into it from the portrait, and goes back when it closes.
class AssassinationStage final : public Component {
 public:
  void Open();
  // Lingers until the figures have finished.
  void Close();
  void Hide();

  Ref<FigureView> view;
  Ref<Animator> curtain;
  Ref<Animator> leader;
  std::vector<Ref<Animator>> cast;

 private:
  Ref<GameObject> portrait_;
};

// Builds the stage, its cast and the life-loss notice, and fills the container's fields.
void BuildAssassinationViews(AssassinationSystemContainer& container, Animator& leader);

}  // namespace Kolvane
