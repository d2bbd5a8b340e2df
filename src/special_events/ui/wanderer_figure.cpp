#include "special_events/ui/wanderer_figure.h"

#include "theme/potato_figure.h"

namespace Kolvane {

void AddWandererFigure(WandererComponent& wanderer, std::string_view character) {
  wanderer.object().SetName(wanderer.personality->wandererName);
  const PotatoFigure figure = AddPotato(wanderer.object(), character);
  // In front of the building and to its right, where no worker stands.
  figure.object.SetLocalPosition({0.45f, -0.9f});
  figure.object.SetLocalScale(0.7f);
  figure.animator.WhenBool("Travel", true, "Walk").WhenBool("Travel", false, "Idle", "Walk");
  figure.animator.State("Walk").onFrame = [figure] { figure.rig.SetFacingRight(figure.animator.GetBool("Right")); };
  wanderer.animator = figure.animator;
}

}  // namespace Kolvane
