/*
 * Destroys its own object when close is tapped after endable is set; until then a tap changes
 * nothing.
 */
#include "theme/unlock_component.h"

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace Kolvane {

void Unlock_Component::OnStart() {
  close->onClick.Connect(*this, [this] { endEffect(); });
}

void Unlock_Component::endEffect() {
  if (endable) destroySelf();
}

void Unlock_Component::destroySelf() { object().Destroy(); }

}  // namespace Kolvane
