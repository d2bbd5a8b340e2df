#include "menu/api/customization.h"

#include <set>

#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {
namespace {

// A code that names no item, from a hand-edited file or another version of the game, would leave the leader
// undressed and the wardrobe unusable: the default is worn instead, and the preference stays until the player chooses.
const CustomizationObject& Chosen(PremiumItemTypes kind, const char* key, const char* fallback, const char* missing) {
  static std::set<std::string> warned;
  const ICustomizationObjectList& catalogue = GetSystem<ICustomizationObjectList>();
  const std::string code = Preferences::GetString(key, fallback);
  if (const Shared<CustomizationObject> item = catalogue.GetCustomization(kind, code)) return *item;
  if (warned.insert(std::string(key) + "\t" + code).second)
    Log::Warning("The {0} \"{1}\" names no item of the wardrobe, so \"{2}\" is worn instead.", key, code, fallback);
  if (const Shared<CustomizationObject> item = catalogue.GetCustomization(kind, fallback)) return *item;
  throw NullReferenceError(missing + std::string(fallback) + " couldn't be found. \n" + NullReferenceError().what());
}

}  // namespace

const CustomizationObject& ChosenBody() {
  return Chosen(PremiumItemTypes::Body, kBodyCodeKey, kDefaultBody, "Body with code ");
}

const CustomizationObject& ChosenHat() {
  return Chosen(PremiumItemTypes::Hat, kHatCodeKey, kDefaultHat, "Hat with code ");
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
