#include "menu/api/data_transfer.h"

#include "core/api/game_state.h"
#include "map/api/figure_components.h"
#include "menu/api/customization.h"
#include "platform/scene/scenes.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {

void DataTransferSingleton::CarryHat(const CustomizationObject& hat) {
  const bool special = hat.showSpriteMeshObject();
  specialHat = special ? hat.spriteMeshObject : "";
  centerHat = special ? "" : hat.hatSpriteMesh;
  hatFocus = special ? "" : hat.hatSpriteMeshCenterpiece;
}

void DataTransferSingleton::OnCreate() {
  Scenes::KeepAcrossScenes(object());
  Instance = *this;
  if (!FindSystem<ICustomizationObjectList>()) return;
  body = ChosenBody().bodySpriteMesh;
  CarryHat(ChosenHat());
}

void DataTransferSingleton::OnSceneLoaded(const SceneInfo& scene) {
  if (scene.buildIndex == ToInt(GameStates::MainMenu)) {
    // Each main menu makes its own.
    if (Instance.Get() != this) object().Destroy();
    return;
  }
  const Ref<CharacterPotatoController> leader = Scenes::FindComponent<CharacterPotatoController>();
  if (!leader) return;
  Potato_Rig_Controller& rig = *leader->object().GetComponentInChildren<Potato_Rig_Controller>();
  specialHat.empty() ? rig.SetFocusedHat(centerHat, hatFocus) : rig.SetSpecialHat(specialHat, false);
  if (!body.empty()) rig.SetBody(body);
  lastLevel = scene.buildIndex;
}

}  // namespace Kolvane
