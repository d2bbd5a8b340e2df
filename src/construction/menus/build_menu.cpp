/*
 * Offers level 1 buildings, jungle chopping and blight removal for the tapped province, and starts
 * the one that is confirmed. Taps go from a widget through Build_Menu to its manager, which
 * records the choice and shows it through OrderDetails; on confirming, OrderTarget checks the
 * province again and passes the order on. BuildWidgets has to run before the menu is opened,
 * because it fills the widget references that the manager writes to. While the sheet is open,
 * UpdateObject works the figures out again.
 */
#include "construction/menus/build_menu.h"

#include "construction/api/building.h"
#include "construction/api/building_data.h"
#include "construction/construction_data.h"
#include "core/api/data_handler.h"
#include "core/api/menu_cover.h"
#include "core/api/world_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// A first level fills only the middle of its picture.
constexpr float kButtonPictureScale = 2;
constexpr const char* kBuildersPattern = "{0} / {1} Available";

// The buildings that are always on offer come first, so that they keep their places.
constexpr std::array<BuildingFamily, kBuildingFamilies> kButtonOrder = {BuildingFamily::Farm,
                                                                        BuildingFamily::MilitaryResearchTower,
                                                                        BuildingFamily::StabilityResearchTower,
                                                                        BuildingFamily::IntatergenceResearchTower,
                                                                        BuildingFamily::Fortress,
                                                                        BuildingFamily::RegimentalCamp,
                                                                        BuildingFamily::CIA,
                                                                        BuildingFamily::AdministrationCenter,
                                                                        BuildingFamily::Manufactory,
                                                                        BuildingFamily::Courthouse,
                                                                        BuildingFamily::Hospital,
                                                                        BuildingFamily::CompostCenter};

// Finds a level 1 agency that is still under construction on Russet land. A province may have no
// building, so the reference is tested before it is read.
bool PlayerIsBuildingAgency() {
  return std::ranges::any_of(LandOf(Factions::Russet), [](const Ref<Hex_Info>& land) {
    const Ref<Building> building = land->TryGetBuilding();
    return building && building->IsBeingBuilt() && building->type == BuildingType(BuildingFamily::CIA, 1);
  });
}

// Families without a case of their own, such as farms and fortresses, are on offer at any time. An
// agency under construction counts like a finished one, so the button is already gone while the
// first is being built. The answer is taken when the menu opens and not again while it stays open.
bool IsOnOffer(BuildingFamily family) {
  const auto& data = GetData<BuildingData>();
  switch (family) {
    case BuildingFamily::CIA:
      return data.ciaAllowed && !data.ciaAlreadyBuilt && !PlayerIsBuildingAgency();
    case BuildingFamily::AdministrationCenter:
      return data.adminAllowed;
    case BuildingFamily::Manufactory:
      return data.manuAllowed;
    case BuildingFamily::Courthouse:
      return data.courtHouseAllowed;
    case BuildingFamily::Hospital:
      return GetData<WorldData>().blightFired;
    case BuildingFamily::CompostCenter:
      return GetData<WorldData>().blightFired || data.compostCenterAllowed;
    default:
      return true;
  }
}

// Keeps the state of the current choice: the province, the order, the building type and the lit
// button. Taps change this state and what is shown, but nothing is started before ConfirmBuild.
class MenuManager_Building final : public IMenuManageBuilding {
 public:
  explicit MenuManager_Building(Build_Menu& menu) : menu_(menu), details_(menu.details) {}

  // The province is taken first because ButtonsSetUp asks it about jungle and blight. DetailsSetUp
  // then drops whatever was chosen before, so the menu opens with no building selected and the
  // confirm button off.
  void MenuEnable() override {
    localBuildTarget_.TakeTappedProvince();
    menu_.upgradeMenu->DisableMenu();
    cover_.Open(menu_.panel);
    DetailsSetUp();
    ButtonsSetUp();
  }

  void MenuDisable() override { cover_.Close(); }

  void TapBuilding(int building) override {
    Log::Info("TapBuilding pressed. BuildNum: {0}", building);
    const FamilyTexts& texts = TextsOf(FamilyOfBuilding(building));
    // Select blanks the preview picture, so it has to run before the building's own picture is set
    // below.
    Select(Order::Build, texts.name, menu_.familyButtons.at(ToInt(FamilyOfBuilding(building))));
    localBuildingSelection_ = building;
    details_.descriptionText->SetText(texts.description);
    menu_.demoBuilding->SetPicture(ConstructionPrefabs().buildings().at(building));
    ShowBuildingCost();
  }

  // Builders and development can change while the menu is open, so the confirm button is judged
  // again here too. The building's cost is left out for the other orders, as it would overwrite
  // their time and their confirm button.
  void UpdateObject() override {
    details_.ShowBuilders(kBuildersPattern);
    if (order_ == Order::Build) ShowBuildingCost();
    details_.DescribeClearingAgain(order_);
  }

  void TapChopping() override {
    Select(Order::Chop, "Chop Jungle Trees", menu_.chopButton);
    details_.DescribeChopping();
  }

  void TapRemoveBlight() override {
    Select(Order::RemoveBlight, "Remove Blight", menu_.removeBlightButton);
    details_.DescribeBlightRemoval();
  }

  // For a building, the confirm button is first switched on by ShowBuildingCost, which needs a
  // chosen type, so Start is not handed kNoBuilding with Order::Build. The menu closes even when
  // Start refuses.
  void ConfirmBuild() override {
    localBuildTarget_.Start(order_, localBuildingSelection_);
    menu_.DisableMenu();
  }

 private:
  // Moves the highlight from the last button to this one; a null button leaves none lit. The old
  // button is turned off first, so tapping the lit button again keeps it lit.
  void Select(Order order, std::string title, const Ref<Widget>& button) {
    order_ = order;
    if (litButton_) litButton_->SetColor(Palette::kTabOff);
    litButton_ = button;
    if (litButton_) litButton_->SetColor(Palette::kTabOn);
    menu_.buildingTitle->SetText(std::move(title));
    menu_.demoBuilding->SetPicture("");
    details_.ShowPictureOf(order);
    details_.ShowBuilders(kBuildersPattern);
  }

  // With no building chosen yet, the room for development left is shown all the same.
  void ShowBuildingCost() {
    if (localBuildingSelection_ == kNoBuilding) return details_.ShowNoCost(kNoTime);
    details_.ShowBuildTime(localBuildingSelection_, *localBuildTarget_);
    auto& data = GetData<BuildingData>();
    const float cost =
        GetProcessor<IDevelopmentCostCalculator>().developmentCost(*localBuildTarget_, data, localBuildingSelection_);
    const bool affordable = details_.ShowCost(cost);
    // Both conditions have to hold: with room for the development but no free builder, the cost
    // stays white and the button is still off.
    details_.confirmButton->SetActive(affordable && data.builders > 0);
  }

  void DetailsSetUp() {
    Select(Order::Build, "Choose a Building", nullptr);
    localBuildingSelection_ = kNoBuilding;
    details_.descriptionText->SetText("Choose a building to construct.");
    details_.ShowNoCost(kNoTime);
    details_.confirmButton->SetActive(false);
  }

  void ButtonsSetUp() {
    // kButtonOrder decides the place on the sheet, while familyButtons is indexed by the family's
    // enum value, so the two orders may differ.
    for (BuildingFamily family : kButtonOrder) menu_.familyButtons.at(ToInt(family))->SetVisible(IsOnOffer(family));
    menu_.chopButton->SetVisible(localBuildTarget_.OffersChopping());
    menu_.removeBlightButton->SetVisible(localBuildTarget_.OffersBlightRemoval());
  }

  // References into the menu that made this manager, so the manager must not outlive it.
  Build_Menu& menu_;
  const OrderDetails& details_;
  PanelCover cover_;
  OrderTarget localBuildTarget_;
  Order order_ = Order::Build;
  int localBuildingSelection_ = kNoBuilding;
  Ref<Widget> litButton_;
};

}  // namespace

Shared<IMenuManageBuilding> Build_Menu::CreateManager() { return MakeShared<MenuManager_Building>(*this); }

// Ties each family's button to its level 1 type, which is the number that TapBuilding later
// receives. The button references are stored by family, so that TapBuilding can light the right
// one from the type alone.
Node Build_Menu::Choices() {
  std::vector<Node> buttons;
  for (BuildingFamily family : kButtonOrder) {
    const int type = BuildingType(family, 1);
    buttons.push_back(TileButton(Format("buildings/{0}", type), TextsOf(family).buttonLabel)
                          .Name(TextsOf(family).name)
                          .Set<Image>([](Image& picture) { picture.object().SetLocalScale(kButtonPictureScale); })
                          .Into(familyButtons.at(ToInt(family)))
                          .OnTap(*this, &Build_Menu::TapBuildingButton, type));
  }
  return Grid(4, buttons, TileButton(kChopIcon, "Chop").Into(chopButton).OnTap(*this, &Build_Menu::TapJungle),
              TileButton(kBlightIcon, "Cure").Into(removeBlightButton).OnTap(*this, &Build_Menu::TapRemoveBlight))
      .Gap(12);
}

void Build_Menu::BuildWidgets() {
  // The ground, the building and the side pictures lie on the same spot. Select clears the
  // building and shows the side picture of the order, if it has one, so that two of them do not
  // cover each other.
  const Node preview = Stack(Icon("map/ground/Grasslands", 240).At(Place::Center),
                             Icon("", 340).At(Place::Center).Into(demoBuilding), details.SidePictures())
                           .Size(250);
  const Node words =
      Column(Heading().Left().Lines(1).Into(buildingTitle), Caption().Left().Into(details.descriptionText))
          .Gap(8)
          .Grow();
  // The confirm button's room is kept, so that nothing moves under the finger when it appears.
  const Node confirm =
      Column(PrimaryButton("Confirm").Into(details.confirmButton).OnTap(*this, &Build_Menu::Confirm)).MinHeight(120);
  // The panel starts hidden and is shown by the manager's cover in MenuEnable.
  Sheet("Build", Row(preview, words), Choices(), details.Figures(), confirm)
      .OnClose(*this, &Build_Menu::DisableMenu)
      .KeepsUp(*this, &Build_Menu::UpdateObject)
      .Into(panel)
      .Hidden()
      .Build(*this);
}

}  // namespace Kolvane
