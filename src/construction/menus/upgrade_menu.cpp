/*
 * Shows the building on the tapped province next to its following level, and lets the player
 * upgrade, exploit or demolish it, or clear jungle or blight around it. Each option tap selects an
 * order, which resets the buttons and notices, and then fills in the details of that order.
 * ConfirmUpgrade hands the selected order to OrderTarget, while demolishing and the guide act at
 * once without a confirmation. UpdateObject repeats the figures of the selected order while the
 * menu is open.
 */
#include "construction/menus/upgrade_menu.h"

#include "construction/api/building_data.h"
#include "construction/construction_data.h"
#include "construction/exploitation.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/menu_cover.h"
#include "map/api/hex_info.h"
#include "map/api/interface_components.h"
#include "platform/base/format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr const char* kBuildersPattern = "{0}/{1} Available";

void ShowLevel(int type, Image& picture, Text& level, Text& name) {
  picture.SetPicture(ConstructionPrefabs().buildings().at(type));
  level.SetText(Format("LVL {0}", LevelOfBuilding(type)));
  name.SetText(ConstructionPrefabs().BuildingName(type));
}

// Opens with the upgrade selected and keeps one order at a time. type_ stays as it was on opening;
// if the building changes meanwhile, OrderTarget refuses the order instead of applying it to
// another building.
class MenuManager_BuildUpgrades final : public IMenuManageBuildUpgrade {
 public:
  explicit MenuManager_BuildUpgrades(Upgrade_Menu& menu) : menu_(menu), details_(menu.details) {}

  void MenuEnable() override {
    // The province and type_ come first: the title, the level cards and the option buttons below
    // are worked out from them.
    localBuildTarget_.TakeTappedProvince();
    type_ = localBuildTarget_->building();
    menu_.buildMenu->DisableMenu();
    cover_.Open(menu_.panel);
    menu_.buildingTitle->SetText(Texts().name);
    menu_.lockImage->SetPicture(ConstructionPrefabs().lockSprite());
    TapUpgrade();
  }

  void MenuDisable() override { cover_.Close(); }

  void TapUpgrade() override {
    // Select switches both notices off, so it has to run before the ones that apply are switched
    // on again.
    Select(Order::Build);
    // The levels of a family have consecutive types, so type 5 is followed by 6. A fully upgraded
    // building keeps its own type, as one more would no longer be a level of it; both cards then
    // show the same level.
    nextBuildingNum_ = IsFullyUpgraded(type_) ? type_ : type_ + 1;
    ShowLevel(type_, *menu_.currentBuilding, *menu_.currentLevelText, *menu_.currentNameText);
    ShowLevel(nextBuildingNum_, *menu_.nextBuilding, *menu_.nextLevelText, *menu_.nextNameText);
    details_.descriptionText->SetText(Texts().upgradeDescription);
    menu_.alreadyLvl4Notification->SetActive(IsFullyUpgraded(type_));
    OfferNextLevel();
  }

  void TapChopping() override {
    Select(Order::Chop);
    details_.DescribeChopping();
  }

  void TapRemoveBlight() override {
    Select(Order::RemoveBlight);
    // Select may just have switched this button on for an unchopped jungle, so it is switched off
    // afterwards.
    menu_.chopButton->SetActive(false);
    details_.DescribeBlightRemoval();
  }

  void TapExploitDevelopment() override {
    Select(Order::Exploit);
    DescribeExploitation();
  }

  // The level cards and option buttons are not touched here; they change when an order is
  // selected. Only the selected order sets the confirm button, as the orders have different
  // conditions for it.
  void UpdateObject() override {
    details_.ShowBuilders(kBuildersPattern);
    if (order_ == Order::Build) OfferNextLevel();
    if (order_ == Order::Exploit) DescribeExploitation();
    details_.DescribeClearingAgain(order_);
  }

  void ConfirmUpgrade() override {
    // nextBuildingNum_ matters for an upgrade alone. A fully upgraded building cannot be ordered
    // again this way, because OfferNextLevel keeps the confirm button off.
    localBuildTarget_.Start(order_, nextBuildingNum_);
    menu_.DisableMenu();
  }

  void RemoveBuilding() override {
    // The province may have been lost or attacked, or its building changed, since the menu opened,
    // so it is checked again before anything is torn down. The menu closes either way.
    if (!localBuildTarget_.Refuses()) localBuildTarget_->TryRemoveBuilding();
    menu_.DisableMenu();
  }

  void BuildingInfo() override { menu_.accessComponent->AskOpenGuide(Texts().guidePage); }

 private:
  // Reads type_, so it must not be called before MenuEnable has set it.
  const FamilyTexts& Texts() const { return TextsOf(FamilyOfBuilding(type_)); }

  // The chosen order's button makes way for the others.
  void Select(Order order) {
    // An option shows when it is not the selected one and the province or the game's progress
    // allows it. The notices go off here and are switched on again by the upgrade alone, so they
    // do not linger beside another order.
    order_ = order;
    details_.ShowPictureOf(order);
    details_.ShowBuilders(kBuildersPattern);
    menu_.buildingChangeVisualization->SetActive(order == Order::Build);
    menu_.alreadyLvl4Notification->SetActive(false);
    menu_.capitalTooLowNotification->SetActive(false);
    menu_.upgradeButton->SetActive(order != Order::Build);
    menu_.chopButton->SetActive(order != Order::Chop && localBuildTarget_.OffersChopping());
    menu_.removeBlightButton->SetActive(order != Order::RemoveBlight && localBuildTarget_.OffersBlightRemoval());
    menu_.exploitDevelopmentButton->SetActive(order != Order::Exploit && GetData<BuildingData>().exploitationAllowed);
  }

  // The potatoes are worked out from the province on each call, so a refresh keeps the promised
  // amount up to date. No builder is asked for.
  void DescribeExploitation() {
    details_.descriptionText->SetText(
        Format("Destroy the building on the tile. Get no dev cap back, and instead gain {0} potatoes for the "
               "development on this tile.",
               ExploitationPotatoes(*localBuildTarget_)));
    details_.ShowNoCost(Extension_Methods::timeDescription(kExploitationSeconds));
    details_.confirmButton->SetActive(true);
  }

  // Of a building as grand as it gets, only the room for development left.
  void OfferNextLevel() {
    if (IsFullyUpgraded(type_)) {
      details_.ShowNoCost(kNoTime);
      // Leaves before the capital is compared, so the notice about the capital stays off, as
      // Select left it.
      return details_.confirmButton->SetActive(false);
    }
    auto& data = GetData<BuildingData>();
    const float cost =
        GetProcessor<IDevelopmentCostCalculator>().developmentCost(*localBuildTarget_, data, nextBuildingNum_);
    const bool affordable = details_.ShowCost(cost);
    // A building may be one level above capitalLevel at most. With a capitalLevel of 2, a next
    // level of 3 passes, since 3 < 3 is false, but a next level of 4 is too low a capital.
    const bool capitalTooLow = data.capitalLevel + 1 < LevelOfBuilding(nextBuildingNum_);
    details_.ShowBuildTime(nextBuildingNum_, *localBuildTarget_);
    menu_.capitalTooLowNotification->SetActive(capitalTooLow);
    // Of these three conditions the capital has a notice of its own; the other two show as red
    // text in the figures.
    details_.confirmButton->SetActive(affordable && data.builders > 0 && !capitalTooLow);
  }

  Upgrade_Menu& menu_;
  const OrderDetails& details_;
  PanelCover cover_;
  OrderTarget localBuildTarget_;
  Order order_ = Order::Build;
  int type_ = kNoBuilding;
  int nextBuildingNum_ = kNoBuilding;
};

// Takes the references to fill as parameters, so one layout serves both the current and the next
// level.
Node LevelCard(Ref<Image>& picture, Ref<Text>& level, Ref<Text>& name) {
  const Node onLand =
      Stack(Icon("map/ground/Grasslands", 240).At(Place::Center), Icon("", 256).At(Place::Center).Into(picture));
  return Column(Node(onLand).Height(250), Heading().Into(level), Caption().Lines(1).Into(name)).Gap(0).Width(380);
}

Node Notice(std::string icon, std::string text) {
  return Inset(Row(Icon(std::move(icon)), Caption(std::move(text)).Left().Grow())).Padding(24, 14);
}

}  // namespace

Shared<IMenuManageBuildUpgrade> Upgrade_Menu::CreateManager() { return MakeShared<MenuManager_BuildUpgrades>(*this); }

// Guide and Demolish store no reference, because they stay on offer whatever order is selected.
// The other four are switched by Select.
Node Upgrade_Menu::Options() {
  return EvenRow(
             TileButton("icons/upgrade", "Upgrade").Into(upgradeButton).OnTap(*this, &Upgrade_Menu::TapUpgradeButton),
             TileButton(kChopIcon, "Chop").Into(chopButton).OnTap(*this, &Upgrade_Menu::TapChopButton),
             TileButton(kBlightIcon, "Cure").Into(removeBlightButton).OnTap(*this, &Upgrade_Menu::TapRemoveBlight),
             TileButton(kExploitIcon, "Exploit")
                 .Into(exploitDevelopmentButton)
                 .OnTap(*this, &Upgrade_Menu::TapExploitDevelopment),
             TileButton("icons/guide", "Guide").OnTap(*this, &Upgrade_Menu::BuildingInfo),
             TileButton("icons/demolish", "Demolish")
                 .Tint(Palette::kDanger)
                 .OnTap(*this, &Upgrade_Menu::RemoveBuilding))
      .Gap(10);
}

// Fills the references that the manager uses, so it has to run before the menu is opened.
void Upgrade_Menu::BuildWidgets() {
  accessComponent = object().AddComponent<AccessGuideComponent>();
  const Node levels = Row(LevelCard(currentBuilding, currentLevelText, currentNameText), Icon("icons/next", 80),
                          LevelCard(nextBuilding, nextLevelText, nextNameText))
                          .Into(buildingChangeVisualization);
  // The button and the two notices take turns in the same place: a notice shows only when the
  // upgrade cannot be confirmed. The fixed minimum height keeps the sheet from shrinking when none
  // of them shows.
  const Node confirmOrNotice =
      Column(
          PrimaryButton("Confirm").Into(details.confirmButton).OnTap(*this, &Upgrade_Menu::ConfirmButton),
          Notice("icons/star", "This is as grand as it gets. The masons have gone home.").Into(alreadyLvl4Notification),
          Notice("", "Nothing may outshine the capital. Upgrade it first, with stability research.")
              .Into(capitalTooLowNotification)
              .Into(lockImage))
          .MinHeight(120);
  // The sheet is given no title here, since MenuEnable sets it to the name of the building's
  // family through buildingTitle.
  Sheet("", Stack(levels, details.SidePictures()).Height(350), Caption().MinHeight(76).Into(details.descriptionText),
        Options(), details.Figures(), confirmOrNotice)
      .Name("Upgrade Sheet")
      .OnClose(*this, &Upgrade_Menu::DisableMenu)
      .KeepsUp(*this, &Upgrade_Menu::UpdateObject)
      .Into(buildingTitle)
      .Into(panel)
      .Hidden()
      .Build(*this);
}

}  // namespace Kolvane
