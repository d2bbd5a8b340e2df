#pragma once

#include <string>
#include <vector>

#include "menu/api/profile.h"

namespace Kolvane {

class Potato_Rig_Controller;
struct Weapon;

KOLVANE_ENUM(CustomizationItemRarity, Common, Rare, Epic, Legendary);
// A Prefab hat is one picture; a CenterPiece hat has a second one for its jewel.
KOLVANE_ENUM(HatType, Prefab, CenterPiece);

// The preferences that hold the leader's chosen looks, and their defaults.
inline constexpr const char* kHatCodeKey = "hatCode";
inline constexpr const char* kBodyCodeKey = "bodyCode";
inline constexpr const char* kDefaultHat = "triangle_crown";
inline constexpr const char* kDefaultBody = "prime_russet";

// One cosmetic of the catalogue. Its looks are the names of pictures.
struct CustomizationObject {
  PremiumItemTypes itemType() const { return itemInformation.itemType; }
  const std::string& itemID() const { return itemInformation.itemID; }
  bool showSpriteMeshObject() const { return itemType() == PremiumItemTypes::Hat && hatType == HatType::Prefab; }
  bool centerpieceHatAvailable() const {
    return itemType() == PremiumItemTypes::Hat && hatType == HatType::CenterPiece;
  }

  std::string itemName;
  CustomizationItemRarity itemRarity = CustomizationItemRarity::Common;
  bool availableForLootBox = true;
  PremiumCustomizationItem itemInformation;
  std::string UIDisplayObject;  // on its tile

  HatType hatType = HatType::Prefab;
  std::string hatSpriteMesh;  // these two make a CenterPiece hat
  std::string hatSpriteMeshCenterpiece;
  std::string spriteMeshObject;  // a Prefab hat
  std::string bodySpriteMesh;
  Shared<Weapon> weaponInfo;

  int gemDustPrice = 0;  // in the shop; 0 when it is not sold
};

bool IsOwned(const CustomizationObject& item);
void WearHat(Potato_Rig_Controller& rig, const CustomizationObject& hat);

using CustomizationList = std::vector<Shared<CustomizationObject>>;

// The catalogue of cosmetics, a system of the main menu. Look-ups give the first match, or an absent item.
class ICustomizationObjectList : public ISystemService {
 public:
  virtual const CustomizationList& CompleteCustomizationList() const = 0;
  virtual const CustomizationList& HatCustomizationList() const = 0;
  virtual const CustomizationList& BodyCustomizationList() const = 0;
  virtual const CustomizationList& WeaponCustomizationList() const = 0;

  virtual Shared<CustomizationObject> GetBody(const std::string& bodyID) const = 0;
  virtual Shared<CustomizationObject> GetHat(const std::string& hatID) const = 0;
  virtual Shared<CustomizationObject> GetCustomization(PremiumItemTypes itemType, const std::string& itemID) const = 0;
};

// What the preferences name, from the catalogue; an unknown code gives the default item, with one warning. These
// throw a `NullReferenceError` only when the catalogue lacks the default too.
const CustomizationObject& ChosenBody();
const CustomizationObject& ChosenHat();

}  // namespace Kolvane
