/*
 * Builds the shop page and joins it to the shovels, the wardrobe and the gem dust offers.
 * InstallShop sets up the loot box system and the odds panel before the page, because the page's
 * widgets register with the first and its info buttons call the second. Each shovel card is built
 * from a row of the shovel table, and its info button hands that same row to the one shared panel.
 * Opening and closing run through Shop_Menu, whose manager shows and hides the page.
 */
#include "menu/cosmetics/shop.h"

#include "core/api/popup.h"
#include "core/api/set_active_if.h"
#include "menu/cosmetics/customization_menu.h"
#include "menu/cosmetics/item_tile.h"
#include "menu/cosmetics/loot_box_display.h"
#include "menu/cosmetics/loot_boxes.h"
#include "menu/economy/cosmetic_purchase.h"
#include "menu/economy/currency_bar.h"
#include "platform/data/data_color.h"
#include "platform/scene/scenes.h"
#include "theme/modifier_row.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// What a shovel may dig up, and how likely that is.
class LootBoxDescriptionPanel final : public Component {
 public:
  // Refills the one panel that all shovels share, so each field has to be overwritten here or it
  // would keep the last shovel's value. The level must be an index into shovelImages.
  void Describe(const DataValue& shovel, int level) {
    chestTitle->SetText(shovel["name"].Text());
    chestDescription->SetText(shovel["description"].Text());
    chestImage->SetPicture(LootBoxUIHandler::shovelImages.at(level));
    for (const Ref<Widget>& image : ImagesToColor) image->SetColor(ColorFrom(shovel["color"]));
    LootBoxDescription(shovel["odds"].Items());
  }

  Ref<Widget> itemsList;
  Ref<Text> chestTitle, chestDescription;
  Ref<Image> chestImage;
  std::vector<Ref<Widget>> ImagesToColor;

 private:
  void LootBoxDescription(const std::vector<DataValue>& lines) {
    // Without this the rows of the shovel described before would stay above the new ones.
    itemsList->Clear();
    for (const DataValue& line : lines) {
      ModifierRow("icons/gift", line["name"].Text(), line["probability"].Text()).Build(itemsList);
    }
    // Shown last, when the text and the rows are already in place.
    object().SetActive(true);
  }
};

// The cosmetics that gem dust buys. It is laid out anew whenever it is shown, since a shovel may have found one.
class GemStall final : public Component {
  void OnEnable() override {
    // Clears the tiles of the last showing, which would otherwise appear twice.
    object().DestroyChildren();
    for (const Shared<CustomizationObject>& item : GetSystem<ICustomizationObjectList>().CompleteCustomizationList()) {
      // A price of zero marks a cosmetic that is not sold for dust, so it gets no tile.
      if (item->gemDustPrice > 0) AddOffer(item);
    }
  }

  void AddOffer(const Shared<CustomizationObject>& item) {
    Ref<ItemSetupComponent> tile;
    Ref<PurchaseCosmetic> purchase;
    Node buy = BuyButton({item->gemDustPrice, PurchaseObject::Currency::GemDust}).Name("Buy " + item->itemName);
    // The setup lambda holds the item by reference, so the tile has to be built before this call
    // returns.
    ItemTile()
        .Add(buy.With<PurchaseCosmetic>().Into(purchase))
        .With<SetActiveIfCustomizationOwned>([&item](SetActiveIfCustomizationOwned& owned) {
          owned.itemType = item->itemType();
          owned.itemId = item->itemID();
          owned.Enable = false;
        })
        .Into(tile)
        .Build(*this);
    // Both references are filled by the build above and cannot be used before it.
    tile->SetUpComponent(item);
    purchase->itemType = item->itemType();
    purchase->itemId = item->itemID();
    // An accepted purchase hides the whole tile and not just its button, so the same item cannot
    // be bought again from it.
    purchase->objectsToDisable = {tile->object()};
  }
};

class Shop_Menu final : public Menu<IMenuManager> {
 public:
  Ref<GameObject> page;
  Ref<PotatoCustomization_Menu> wardrobe;

 private:
  Shared<IMenuManager> CreateManager() override;
};

class MenuManager_Shop final : public IMenuManager {
 public:
  explicit MenuManager_Shop(Shop_Menu& menu) : menu_(menu) {}

  void MenuEnable() override { menu_.page->SetActive(true); }

  void MenuDisable() override {
    menu_.page->SetActive(false);
    // The wardrobe beneath must show what was won.
    if (menu_.wardrobe->CustomizationMenuObject->activeSelf()) menu_.wardrobe->EnableMenu();
  }

 private:
  Shop_Menu& menu_;
};

Shared<IMenuManager> Shop_Menu::CreateManager() { return MakeShared<MenuManager_Shop>(*this); }

LootBoxDescriptionPanel& InstallOddsPanel(GameObject& scene) {
  auto& panel = AddObjectWith<LootBoxDescriptionPanel>(scene);
  // The backing goes into ImagesToColor, which lets Describe tint it in the shovel's colour; the
  // icon on top is kept apart in chestImage.
  const Node picture =
      Stack(Icon("", 200).Into(panel.chestImage)).Size(230).Background(kClear, 26).Into(panel.ImagesToColor);
  Popup(Panel("Odds", Row(picture, Label().Left().Grow().Into(panel.chestDescription)).Gap(30),
              Column().Into(panel.itemsList)))
      .Into(panel.chestTitle)
      .BuildOn(panel.object());
  return panel;
}

// Purchase is the component that goes on the buy button. Its own level() must equal the level
// passed here: that argument picks the text, price, picture and odds, while level() decides which
// box is opened.
template <class Purchase>
Node ShovelCard(int level, LootBoxDescriptionPanel& odds) {
  const DataValue shovel = LoadToml("data/menu/shovels.toml")["shovel"].At(level);
  // A new key in the shovel table has to be added to this list as well.
  shovel.AllowOnly({"name", "summary", "description", "color", "price", "currency", "odds"});
  const std::string name = shovel["name"].Text();
  // The row and the level are copied into the handler, but the panel is held by reference and must
  // live as long as the button.
  const Node oddsButton =
      IconButton("icons/info").Name(name + " Odds").OnTap([&odds, shovel, level] { odds.Describe(shovel, level); });
  return ListRow(Stack(Icon(LootBoxUIHandler::shovelImages.at(level), 230))
                     .Size(260)
                     .Background(ColorFrom(shovel["color"]), 20),
                 Column(Heading(name).FontSize(46).Left(), Label(shovel["summary"].Text()).FontSize(32).Left(),
                        Row(BuyButton(Price::From(shovel)).With<Purchase>().Name("Buy " + name).Grow(), oddsButton))
                     .Gap(10)
                     .Grow())
      .Gap(28);
}

}  // namespace

void InstallShop(GameObject& scene, PotatoCustomization_Menu& wardrobe) {
  auto& boxes = AddSystem<LootBoxSystemContainer>(scene);
  boxes.spriteRendererHandler = InstallLootBoxDisplay(scene, boxes);
  LootBoxDescriptionPanel& odds = InstallOddsPanel(scene);
  auto& menu = AddObjectWith<Shop_Menu>(scene);
  // Set before the menu can be closed, since closing asks the wardrobe whether it is showing.
  menu.wardrobe = wardrobe;
  // Only the scrolling list is registered in objectsToDisableOnOpen, so a dig hides the cards and
  // the stall but leaves the currency bar in view. The page starts hidden until OpenShop enables
  // the menu.
  Page("The Tool Shed", CurrencyBar(),
       Scroll(ShovelCard<PurchaseCommonChest>(0, odds), ShovelCard<PurchaseRareChest>(1, odds),
              ShovelCard<PurchaseUltimateChest>(2, odds), Title("Under the Counter").Margin(0, 16, 0, 0),
              Caption("Digging up something you already own pays gem dust. Spend it here."), Grid(3).With<GemStall>())
           .Into(boxes.objectsToDisableOnOpen))
      .OnClose(menu, &Shop_Menu::DisableMenu)
      .Into(menu.page)
      .Hidden()
      .Build(menu);
}

// Looks the menu up at each call, so InstallShop must have run in the scene by then.
void OpenShop() { Scenes::FindComponent<Shop_Menu>()->EnableMenu(); }

Node ShopButton() { return RoundButton("props/shovel_2", "Shop").OnTap(OpenShop); }

}  // namespace Kolvane
