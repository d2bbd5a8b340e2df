#include "menu/api/customization.h"

#include "platform/storage/preferences.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {
namespace {

const CustomizationObject& Chosen(PremiumItemTypes kind, const std::string& code, const char* missing) {
  const Shared<CustomizationObject> item = GetSystem<ICustomizationObjectList>().GetCustomization(kind, code);
  if (item) return *item;
  throw NullReferenceError(missing + code + " couldn't be found. \n" + NullReferenceError().what());
}

}  // namespace

const CustomizationObject& ChosenBody() {
  return Chosen(PremiumItemTypes::Body, Preferences::GetString(kBodyCodeKey, kDefaultBody), "Body with code ");
}

const CustomizationObject& ChosenHat() {
  return Chosen(PremiumItemTypes::Hat, Preferences::GetString(kHatCodeKey, kDefaultHat), "Hat with code ");
}

bool IsOwned(const CustomizationObject& item) {
  return Profile().ContainsCustomizationItem(item.itemType(), item.itemID());
}

void WearHat(Potato_Rig_Controller& rig, const CustomizationObject& hat) {
  if (hat.hatType == HatType::CenterPiece) {
    rig.SetFocusedHat(hat.hatSpriteMesh, hat.hatSpriteMeshCenterpiece);
  } else {
    rig.SetSpecialHat(hat.spriteMeshObject, false);
  }
}

}  // namespace Kolvane
