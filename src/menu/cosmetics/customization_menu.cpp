/*
 * Runs the wardrobe screen, which lists owned cosmetics under three tabs, dresses the menu's
 * potato and sums up the collection. InstallCustomizationMenu builds the hidden screen and fills
 * the menu's references, and the manager then works through them. Taps go to the menu, which
 * forwards them to the manager: a tab refills its grid with owned items, and a tapped hat or body
 * tile comes back through SelectCustomizationObject. The potato has to be set before the widgets
 * or the manager are made, since both use it at once.
 */
#include "menu/cosmetics/customization_menu.h"

#include "core/api/popup.h"
#include "menu/api/data_transfer.h"
#include "menu/cosmetics/item_tile.h"
#include "menu/cosmetics/shop.h"
#include "menu/frame/menu_potato.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/storage/preferences.h"
#include "theme/potato_rig_controller.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using Rarity = CustomizationItemRarity;

// By rarity.
constexpr std::array kLootBoxLines = {
    "{0} out of {1} Lootbox Common Items</color>",
    "{0} out of {1} Lootbox Rare Items</color>",
    "{0} out of {1} Lootbox Epic Items</color>",
    "{0} out of {1} Lootbox Legendary Items</color>",
};
// As with the loot box lines, each entry closes the colour tag that SummaryLine opens.
constexpr std::array kExistingLines = {
    "{0} out of Existing {1} Common Items</color>",
    "{0} out of Existing {1} Rare Items</color>",
    "{0} out of Existing {1} Epic Items</color>",
    "{0} out of Existing {1} Legendary Items</color>",
};

const ICustomizationObjectList& Catalogue() { return GetSystem<ICustomizationObjectList>(); }

// Counts across the whole catalogue, not just owned items. With 10 rare items, 7 of them in loot
// boxes, and 3 owned, 2 of those from the 7, the loot line reads 2 out of 7 and the other 3 out of
// 10.
std::string SummaryLine(Rarity rarity, bool lootOnly) {
  int owned = 0;
  int existing = 0;
  for (const Shared<CustomizationObject>& item : Catalogue().CompleteCustomizationList()) {
    if (item->itemRarity != rarity || (lootOnly && !item->availableForLootBox)) continue;
    ++existing;
    if (IsOwned(*item)) ++owned;
  }
  const Color color = ItemSetupComponent::rarityColor.at(ToInt(rarity));
  // The legendary loot line gets digits without alpha. The other lines keep it, so common's alpha
  // of 198 reaches its text.
  const std::string digits = lootOnly && rarity == Rarity::Legendary ? ToHexRgb(color) : ToHexRgba(color);
  const char* line = (lootOnly ? kLootBoxLines : kExistingLines).at(ToInt(rarity));
  return "<color=#" + digits + ">" + Format(line, owned, existing);
}

// Rarest first, the reverse of the order in which the line arrays are indexed.
std::string Summary(bool lootOnly) {
  std::vector<std::string> lines;
  for (Rarity rarity : {Rarity::Legendary, Rarity::Epic, Rarity::Rare, Rarity::Common}) {
    lines.push_back(SummaryLine(rarity, lootOnly));
  }
  return Join(lines, "\n");
}

// Lights up the tile of what the leader wears.
void MarkWorn(Widget& content, const CustomizationObject& worn) {
  // Colours every tile, not just the chosen one, so that the item worn before loses its gold. The
  // tiles must already be in the content, which is why the tabs call this after OpenTab.
  for (const Ref<ItemSetupComponent>& tile : content.object().GetComponentsInChildren<ItemSetupComponent>()) {
    const bool chosen = tile->customizationInfo->itemID() == worn.itemID();
    tile->object().GetComponent<Widget>()->SetColor(chosen ? Palette::kGold : Palette::kCream);
  }
}

class MenuManager_PotatoCustomizer final : public IMenuManagePotatoCustomization {
 public:
  // Dresses the potato in the current choice as soon as the manager exists, before the screen is
  // first opened.
  explicit MenuManager_PotatoCustomizer(PotatoCustomization_Menu& menu) : customizeMenu_(menu) {
    menu.mainMenuPotato->SetBody(ChosenBody().bodySpriteMesh);
    WearHat(*menu.mainMenuPotato, ChosenHat());
  }

  // Each visit starts on the hats tab. The counts on the tabs and the gem dust are set nowhere
  // else, so they are as fresh as the last enable.
  void MenuEnable() override {
    customizeMenu_.CustomizationMenuObject->SetActive(true);
    GetSystem<IMainMenuManagementSystem>().ChangeMenuTitleText("Customization");
    GoToHats();
    UpdateItemCounts();
  }

  void MenuDisable() override { customizeMenu_.CustomizationMenuObject->SetActive(false); }

  void GoToHats() override {
    OpenTab(PremiumItemTypes::Hat, *customizeMenu_.hatContent, Catalogue().HatCustomizationList());
    MarkWorn(*customizeMenu_.hatContent, ChosenHat());
  }

  void GoToBody() override {
    OpenTab(PremiumItemTypes::Body, *customizeMenu_.bodyContent, Catalogue().BodyCustomizationList());
    MarkWorn(*customizeMenu_.bodyContent, ChosenBody());
  }

  // Weapons are not worn by the leader, so no tile is marked.
  void GoToWeapons() override {
    OpenTab(PremiumItemTypes::Weapon, *customizeMenu_.weaponContent, Catalogue().WeaponCustomizationList());
  }

  // A choice goes to three places: Transfer, the potato on screen, and the preferences under the
  // item's id. Transfer must be set by then. The hat is handed over as a whole item because it may
  // consist of two pictures, while a body is a single mesh name. A weapon returns early, without a
  // cheer.
  void SelectCustomizationObject(const CustomizationObject& item) override {
    if (item.itemType() == PremiumItemTypes::Body) {
      customizeMenu_.Transfer->body = item.bodySpriteMesh;
      customizeMenu_.mainMenuPotato->SetBody(item.bodySpriteMesh);
      Preferences::SetString(kBodyCodeKey, item.itemID());
      MarkWorn(*customizeMenu_.bodyContent, item);
    } else if (item.itemType() == PremiumItemTypes::Hat) {
      customizeMenu_.Transfer->CarryHat(item);
      WearHat(*customizeMenu_.mainMenuPotato, item);
      Preferences::SetString(kHatCodeKey, item.itemID());
      MarkWorn(*customizeMenu_.hatContent, item);
    } else {
      return;
    }
    PlayMotion(*customizeMenu_.mainMenuPotato, "Cheer");
  }

  // The sums are worked out at each opening, so they include items gained since the last one.
  void SetUpCustomizationsLeftScreen() override {
    customizeMenu_.lootboxItemsLeft->SetText(Summary(true));
    customizeMenu_.allItemsLeft->SetText(Summary(false));
    customizeMenu_.collectionPanel->SetActive(true);
  }

 private:
  // Hats and bodies share the character panel and swap sections inside it; weapons replace the
  // whole panel. The sections are left alone for weapons because their parent is hidden anyway.
  // The grid is emptied and refilled each time, so newly owned items appear and none is listed
  // twice.
  void OpenTab(PremiumItemTypes kind, Widget& content, const CustomizationList& items) {
    const bool wearable = kind != PremiumItemTypes::Weapon;
    customizeMenu_.PotatoCharacterPanel->SetActive(wearable);
    customizeMenu_.WeaponPanel->SetActive(!wearable);
    if (wearable) {
      customizeMenu_.HatSection->SetActive(kind == PremiumItemTypes::Hat);
      customizeMenu_.BodySection->SetActive(kind == PremiumItemTypes::Body);
    }
    for (const Ref<Widget>& button : customizeMenu_.tabButtons) button->SetColor(Palette::kTabOff);
    // The kind's number is the index, so the buttons must stand in enum order.
    customizeMenu_.tabButtons.at(ToInt(kind))->SetColor(Palette::kTabOn);

    content.Clear();
    for (const Shared<CustomizationObject>& item : items) {
      if (IsOwned(*item)) AddTile(content, item, wearable);
    }
  }

  // The tap handler needs the finished tile, which exists only after Build. OnTap(nullptr)
  // therefore makes the tile tappable first, and the real handler is connected to its Button at
  // the end. Weapon tiles get neither.
  void AddTile(Widget& content, const Shared<CustomizationObject>& item, bool selectable) {
    Ref<ItemSetupComponent> tile;
    (selectable ? ItemTile().OnTap(nullptr) : ItemTile()).Name(item->itemName).Into(tile).Build(content);
    tile->SetUpComponent(item, customizeMenu_);
    if (selectable)
      tile->object().GetComponent<Button>()->onClick.Connect([tile] { tile->SelectCustomizationObject(); });
  }

  // The gem dust text sits in the collection panel, so that panel must be built before the menu is
  // enabled.
  void UpdateItemCounts() {
    const Dictionary<PremiumItemTypes, int> counts = Profile().OwnedItemCount();
    customizeMenu_.HatNumber->SetText(ToText(counts.at(PremiumItemTypes::Hat)));
    customizeMenu_.BodyNumber->SetText(ToText(counts.at(PremiumItemTypes::Body)));
    customizeMenu_.WeaponNumber->SetText(ToText(counts.at(PremiumItemTypes::Weapon)));
    customizeMenu_.GemDustCount->SetText(ToText(Profile().gemDust));
  }

  PotatoCustomization_Menu& customizeMenu_;
};

Node KindTabs(PotatoCustomization_Menu& menu) {
  const auto tab = [&menu](const char* label, Ref<Text>& number, void (PotatoCustomization_Menu::*open)()) {
    return TabButton(label)
        .Add(Badge().Hidden(false).Tint(Palette::kSoil).At(Place::TopRight, 4, -14).Into(number))
        .OnTap(menu, open)
        .Into(menu.tabButtons);
  };
  // Keep this order in step with PremiumItemTypes, because OpenTab picks the button to light by
  // the kind's number.
  return EvenRow(tab("Hats", menu.HatNumber, &PotatoCustomization_Menu::GoToHats),
                 tab("Bodies", menu.BodyNumber, &PotatoCustomization_Menu::GoToBody),
                 tab("Weapons", menu.WeaponNumber, &PotatoCustomization_Menu::GoToWeapons));
}

Node Shelves(Ref<Widget>& content) { return Scroll(Grid(3).Into(content)).Padding(0, 0, 0, 8); }

// Both shelves are in the same column; OpenTab shows one and hides the other.
Node DressingRoom(PotatoCustomization_Menu& menu) {
  const Node stage = Stack(FramedPicture("menu/stage", 1.9f), PotatoStand(*menu.mainMenuPotato, 500).At(Place::Bottom));
  return Column(stage, Shelves(menu.hatContent).Into(menu.HatSection), Shelves(menu.bodyContent).Into(menu.BodySection))
      .Grow();
}

Node Armoury(PotatoCustomization_Menu& menu) {
  return Column(Inset(Label("Your troops carry these into battle, once their age has invented them.").FontSize(34)),
                Shelves(menu.weaponContent))
      .Grow();
}

// The texts start blank: SetUpCustomizationsLeftScreen writes the two summaries and
// UpdateItemCounts the dust.
void BuildCollectionPanel(PotatoCustomization_Menu& menu) {
  Popup(Panel("Collection", Heading("To be dug up"), Well(Heading().Into(menu.lootboxItemsLeft)), Heading("Everything"),
              Well(Heading().Into(menu.allItemsLeft)),
              StatRow("icons/gem_dust", "Gem dust from duplicates").Into(menu.GemDustCount)))
      .Into(menu.collectionPanel)
      .Build(menu);
}

}  // namespace

Shared<IMenuManagePotatoCustomization> PotatoCustomization_Menu::CreateManager() {
  return MakeShared<MenuManager_PotatoCustomizer>(*this);
}

// Sets the potato first because DressingRoom dereferences it while the tree is being put together.
// The screen stays hidden until MenuEnable.
PotatoCustomization_Menu& InstallCustomizationMenu(GameObject& scene, GameObject& screens,
                                                   Potato_Rig_Controller& potato) {
  auto& menu = AddObjectWith<PotatoCustomization_Menu>(scene);
  menu.mainMenuPotato = potato;
  Column(KindTabs(menu), DressingRoom(menu).Into(menu.PotatoCharacterPanel), Armoury(menu).Into(menu.WeaponPanel),
         EvenRow(SecondaryButton("Collection", "icons/chart")
                     .OnTap(menu, &PotatoCustomization_Menu::SetUpCustomizationsLeftScreen),
                 GoldButton("Dig for More", "props/shovel_0").OnTap(OpenShop)))
      .Name("Customization Screen")
      .Padding(Palette::kMargin, 32, Palette::kMargin, 28)
      .Fill()
      .Hidden()
      .Into(menu.CustomizationMenuObject)
      .Build(screens);
  BuildCollectionPanel(menu);
  return menu;
}

}  // namespace Kolvane
