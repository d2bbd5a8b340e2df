/*
 * Ties a figure's components to its potato rig: a hat at the start, an effect carried by the top
 * bone, and a defeat by assassination once the death animation is over.
 */
#include "map/api/figure_components.h"

#include "capital/api/victory.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {

void CharacterPotatoController::OnStart() {
  Potato_Rig_Controller& rig = *object().GetComponentInChildren<Potato_Rig_Controller>();
  // A special crown, or a basic crown that already has a picture, keeps its place.
  if (!rig.specialCrown && rig.basicCrown->picture().empty()) rig.SetSpecialHat(defaultHat, false);
}

void CharacterPotatoController::EndGame() { GetSystem<IManageVictoryOptions>().PlayerLose(DefeatTypes::Assassination); }

void EffectToTopBoneComponent::OnStart() {
  effect->SetParent(*object().GetComponentInChildren<Potato_Rig_Controller>()->topBone);
}

void EffectToTopBoneComponent::OnDestroy() { Destroy(effect); }

}  // namespace Kolvane
