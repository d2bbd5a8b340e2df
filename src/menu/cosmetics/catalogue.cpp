/*
 * Turns the cosmetics data file into shared item objects and serves them whole or by kind.
 * LoadCosmetics walks the tables, one for each kind, and ReadCosmetic makes an item of each row,
 * with the row's key as its id and as the stem of its picture paths. The container keeps the
 * loaded list; the service it creates takes a copy that shares the same items and sorts them into
 * kinds. InitializeService then grants the profile its starting items.
 */
#include "menu/cosmetics/catalogue.h"

#include "military/api/army.h"
#include "military/api/weapon.h"
#include "platform/data/data_value.h"

namespace Kolvane {
namespace {

// A jewelled hat is drawn from two pictures: a row "crown" would give figure/hats/crown and
// figure/hats/crown_focus. A plain hat sets only spriteMeshObject and keeps the default hatType.
void ReadHat(CustomizationObject& hat, const DataValue& row) {
  const std::string picture = "figure/hats/" + hat.itemID();
  if (row["jewel"].Bool(false)) {
    hat.hatType = HatType::CenterPiece;
    hat.hatSpriteMesh = picture;
    hat.hatSpriteMeshCenterpiece = picture + "_focus";
  } else {
    hat.spriteMeshObject = picture;
  }
}

Shared<Weapon> ReadWeapon(const DataValue& row) {
  auto weapon = MakeShared<Weapon>();
  weapon->WeaponType = row["style"].Enum<BattlePotatoWeaponType>();
  weapon->WeaponImage = "figure/weapons/" + row.key();
  weapon->Generation = row["generation"].Int();
  // Valid generations run from 0 to kGenerationCount - 1.
  if (weapon->Generation < 0 || weapon->Generation >= kGenerationCount) row["generation"].Fail("no such generation");
  return weapon;
}

Shared<CustomizationObject> ReadCosmetic(PremiumItemTypes kind, const DataValue& row) {
  // One list of keys serves all kinds, so "jewel" on a body's row is accepted here and then not
  // read.
  row.AllowOnly({"name", "rarity", "loot", "dust", "jewel", "style", "generation"});
  auto item = MakeShared<CustomizationObject>();
  item->itemName = row["name"].Text();
  item->itemRarity = row["rarity"].Enum<CustomizationItemRarity>();
  item->availableForLootBox = row["loot"].Bool(true);
  item->gemDustPrice = row["dust"].Int(0);
  // Has to be set before ReadHat, which builds its paths from the item's id.
  item->itemInformation = {kind, row.key()};
  item->UIDisplayObject = "cosmetics/" + row.key();
  if (kind == PremiumItemTypes::Hat) ReadHat(*item, row);
  if (kind == PremiumItemTypes::Body) item->bodySpriteMesh = "figure/bodies/" + row.key();
  if (kind == PremiumItemTypes::Weapon) item->weaponInfo = ReadWeapon(row);
  return item;
}

// The check comes first so that granting again at a later start adds no second copy.
void Grant(PremiumItemTypes kind, const char* id) {
  if (!Profile().ContainsCustomizationItem(kind, id)) Profile().AddOwnedCustomizationItem({kind, id});
}

class CustomizationObjectList final : public ICustomizationObjectList {
 public:
  // The lists by kind point to the same items as complete_ and keep its order.
  explicit CustomizationObjectList(CustomizationList complete) : complete_(std::move(complete)) {
    for (const Shared<CustomizationObject>& item : complete_) {
      if (item->itemType() == PremiumItemTypes::Hat) hats_.push_back(item);
      if (item->itemType() == PremiumItemTypes::Body) bodies_.push_back(item);
      if (item->itemType() == PremiumItemTypes::Weapon) weapons_.push_back(item);
    }
  }

  void InitializeService() override {
    Grant(PremiumItemTypes::Body, kDefaultBody);
    Grant(PremiumItemTypes::Hat, kDefaultHat);
    for (const char* id : {"staff", "basic_spear", "gladius", "hunting_rifle", "m5"})
      Grant(PremiumItemTypes::Weapon, id);
  }

  const CustomizationList& CompleteCustomizationList() const override { return complete_; }
  const CustomizationList& HatCustomizationList() const override { return hats_; }
  const CustomizationList& BodyCustomizationList() const override { return bodies_; }
  const CustomizationList& WeaponCustomizationList() const override { return weapons_; }

  Shared<CustomizationObject> GetBody(const std::string& bodyID) const override { return FindIn(bodies_, bodyID); }
  Shared<CustomizationObject> GetHat(const std::string& hatID) const override { return FindIn(hats_, hatID); }

  // An unlisted kind or an unknown id gives an empty pointer, so callers must check the result.
  Shared<CustomizationObject> GetCustomization(PremiumItemTypes itemType, const std::string& itemID) const override {
    if (itemType == PremiumItemTypes::Hat) return GetHat(itemID);
    if (itemType == PremiumItemTypes::Body) return GetBody(itemID);
    if (itemType == PremiumItemTypes::Weapon) return FindIn(weapons_, itemID);
    return {};
  }

 private:
  // Scans from the front, so the first of two equal ids wins.
  static Shared<CustomizationObject> FindIn(const CustomizationList& list, const std::string& id) {
    for (const Shared<CustomizationObject>& item : list) {
      if (item->itemID() == id) return item;
    }
    return {};
  }

  CustomizationList complete_, hats_, bodies_, weapons_;
};

}  // namespace

CustomizationList LoadCosmetics() {
  CustomizationList cosmetics;
  for (const DataValue& table : LoadToml("data/menu/cosmetics.toml").Items()) {
    // The table's name is the kind and must match a PremiumItemTypes value.
    const auto kind = table.KeyAsEnum<PremiumItemTypes>();
    for (const DataValue& row : table.Items()) cosmetics.push_back(ReadCosmetic(kind, row));
  }
  return cosmetics;
}

Shared<ICustomizationObjectList> CustomizationObjectListContainer::CreateNewSystem() {
  return MakeShared<CustomizationObjectList>(completeCustomizationList);
}

}  // namespace Kolvane
