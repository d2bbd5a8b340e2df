#include "menu/api/customization.h"

#include "theme/potato_rig_controller.h"

namespace Kolvane {

void WearHat(Potato_Rig_Controller& rig, const CustomizationObject& hat) {
  if (hat.hatType == HatType::CenterPiece) {
    rig.SetFocusedHat(hat.hatSpriteMesh, hat.hatSpriteMeshCenterpiece);
  } else {
    rig.SetSpecialHat(hat.spriteMeshObject, false);
  }
}

}  // namespace Kolvane
