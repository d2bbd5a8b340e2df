/*
 * Holds what the build and upgrade menus have in common: the texts of the building families, the
 * province an order is meant for, and the widgets that show cost, time and builders. OrderTarget
 * remembers the province and its building when a menu opens, and compares them with the present
 * state before it hands an order to the system in charge. OrderDetails reads BuildingData afresh
 * on each call, so a menu keeps its figures current by calling the same methods again. Its widget
 * references are filled by Figures, SidePictures and the menus' BuildWidgets, which have to run
 * before the Show and Describe methods.
 */
#include "construction/menus/order_details.h"

#include "construction/api/building_data.h"
#include "construction/chopping.h"
#include "construction/construction_manager.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "map/api/hex_info.h"
#include "map/api/tapping.h"
#include "platform/base/format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "special_events/api/blight.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr Color kShortfallColor = Color::FromBytes(230, 0, 0);
constexpr float kSidePictureSize = 180;

// Indexed by the enum value of BuildingFamily, so the entries have to stay in the order of that
// enum. An entry with four texts, such as the farm, uses its description for upgrades as well; the
// agency gives a fifth and so has a separate one.
constexpr std::array<FamilyTexts, kBuildingFamilies> kFamilyTexts = {{
    {"Farm", "Farm", "Farms",
     "Cultivate potatoes for the good of all. Their lives will fuel your cause, perhaps literally."},
    {"Fort", "Fort", "Forts", "Construct a fortress, increasing the surrounding provinces' defenses."},
    {"Agency", "Central Intatergence Agency", "CIA Building",
     "With a designated base of operations, the Central Intatergence Agency can recruit more spytatoes. Built once.",
     "With a designated base of operations, the Central Intatergence Agency can do much more. Built once."},
    {"Camp", "Regimental Camp", "Regimental Camp",
     "Your troop limit can increase with regimental camps, since your troops will have a place to sleep at night.",
     "The size of your military can increase with regimental camps, since they'll have a place to stay."},
    {"Admin", "Administration Center", "Administration Center",
     "Administration centers will increase the productivity of the central state, making taps more useful. All nearby "
     "development increases tap output.",
     "Administration centers will increase the productivity of the central state, making taps more useful."},
    {"Manufactory", "Manufactory", "Manufactories",
     "The machinery of manufactories will passively tap the capital. Requires farms in the nation to be useful."},
    {"Military", "Military Research Tower", "Research Towers",
     "Charter a military research tower to devastate your enemies through technological superiority!"},
    {"Stability", "Stability Research Tower", "Research Towers",
     "Charter a stability research tower to advance your potato's livelihood through technology!"},
    {"Intatergence", "Intatergence Research Tower", "Research Towers",
     "Charter an intatergence research tower to develop your knowledge of the world's opportunities..."},
    {"Courthouse", "Courthouse", "Courthouse",
     "Reduce the addition to rebellion size of surrounding provinces by enforcing the law!"},
    {"Hospital", "Hospital", "Hospital",
     "Increase the surrounding provinces' resistance to the blight with hospitals."},
    {"Compost", "Compost Center", "Compost Center",
     "Repurpose the bodies of the dead! Gain potatoes for each tile with blight that surrounds your compost center."},
}};

// Sets the colour and the outline both ways, so a text that was red turns white again once the
// need is met. Hands `met` back, so that a caller can colour and answer in one step.
bool ColourByNeed(Text& text, bool met) {
  text.SetColor(met ? kWhite : kShortfallColor);
  text.EditStyle().outlined = !met;
  return met;
}

}  // namespace

// A family outside the table makes at() throw instead of reading past its end.
const FamilyTexts& TextsOf(BuildingFamily family) { return kFamilyTexts.at(ToInt(family)); }

// The building's number is copied, not looked up later, because Refuses compares it with what
// stands there when the order is confirmed.
void OrderTarget::TakeTappedProvince() {
  province_ = GetSystem<ITapSystem>().Target();
  building_ = province_->building();
}

bool OrderTarget::OffersChopping() const {
  return GetData<BuildingData>().clearJunglesAllowed && province_->Biome() == Biomes::Jungle && !province_->chopped();
}

bool OrderTarget::OffersBlightRemoval() const {
  return GetData<BuildingData>().clearBlightAllowed && province_->IsBlighted();
}

// The building is compared by type, level included: if the menu was opened on type 5 and the
// province now holds type 6, the order is refused. Refusing plays a sound, so call this when the
// player acts and not on each refresh.
bool OrderTarget::Refuses() const {
  const bool refused = !province_->IsPlayers() || province_->beingAttacked() || province_->construction() ||
                       province_->capital() || province_->building() != building_;
  if (refused) Sounds().PlayDenySound();
  return refused;
}

// Looks at the province only. For a building, the menus have already weighed cost and builders
// when they switched the confirm button on.
void OrderTarget::Start(Order order, int type) const {
  if (Refuses()) return;
  switch (order) {
    case Order::Build:
      return GetSystem<IManageConstruction>().BuildConfirmation(type, *province_);
    case Order::Chop:
      return GetSystem<IManageChopping>().StartChopping(*province_);
    case Order::RemoveBlight:
      return GetSystem<IManageBlightClear>().StartBlightClear(*province_);
    case Order::Exploit:
      return GetSystem<IManageExploitDevelopment>().StartExploitation(*province_);
  }
}

Node OrderDetails::Figures() {
  return Well(StatRow("icons/development", "Development").Into(devCostText),
              StatRow("icons/hourglass", "Time").Into(buildTimeText),
              StatRow("icons/builder", "Builders").Into(builderAmountText))
      .Gap(4);
}

Node OrderDetails::SidePictures() {
  return std::vector<Node>{Icon(kChopIcon, kSidePictureSize).At(Place::Center).Into(chopImage),
                           Icon(kBlightIcon, kSidePictureSize).At(Place::Center).Into(removeBlightImage),
                           Icon(kExploitIcon, kSidePictureSize).At(Place::Center).Into(exploitDevelopmentImage)};
}

// Sets the three pictures on each call, so the one from the previous order goes away. Order::Build
// matches none of them and hides all three.
void OrderDetails::ShowPictureOf(Order order) const {
  chopImage->SetVisible(order == Order::Chop);
  removeBlightImage->SetVisible(order == Order::RemoveBlight);
  exploitDevelopmentImage->SetVisible(order == Order::Exploit);
}

void OrderDetails::ShowNoCost(std::string time) const {
  devCostText->SetText("-- from " + DevelopmentText(GetData<BuildingData>().FreeDevelopmentLeft()));
  // An earlier ShowCost may have left this text red and outlined; with no cost there is nothing to
  // fall short of.
  ColourByNeed(*devCostText, true);
  buildTimeText->SetText(std::move(time));
}

bool OrderDetails::ShowCost(float cost) const {
  const auto& data = GetData<BuildingData>();
  devCostText->SetText(Format("-{0} from {1}", DevelopmentText(cost), DevelopmentText(data.FreeDevelopmentLeft())));
  // Using up the cap exactly is allowed. With a cap of 20 and a development of 16, a cost of 4
  // gives 20 and passes, while a cost of 5 gives 21 and turns the text red.
  return ColourByNeed(*devCostText, data.devCap >= data.development + cost);
}

// The number shown comes from ShownBuilders, but the colour follows `builders`, the same value
// that the confirm buttons are judged by. The pattern is passed in because the two menus space it
// differently.
bool OrderDetails::ShowBuilders(std::string_view pattern) const {
  const auto& data = GetData<BuildingData>();
  builderAmountText->SetText(Format(pattern, data.ShownBuilders(), data.buildersTotal));
  return ColourByNeed(*builderAmountText, data.builders > 0);
}

// The time depends on the province as well as the type, so it has to be asked for again when
// either changes.
void OrderDetails::ShowBuildTime(int type, const Hex_Info& province) const {
  buildTimeText->SetText(Extension_Methods::timeDescription(PlayerBuildSeconds(type, province)));
}

void OrderDetails::DescribeChopping() const {
  descriptionText->SetText("Chop down a jungle to remove build time penalty and to gain 50 potatoes!");
  ShowNoCost(Extension_Methods::timeDescription(kChopSeconds));
  // Switched on whatever the number of builders, whereas blight removal below asks for at least
  // one.
  confirmButton->SetActive(true);
}

// Does nothing for Build and Exploit, whose figures the menus refresh themselves, so UpdateObject
// can call it without checking the order.
void OrderDetails::DescribeClearingAgain(Order order) const {
  if (order == Order::Chop) DescribeChopping();
  if (order == Order::RemoveBlight) DescribeBlightRemoval();
}

void OrderDetails::DescribeBlightRemoval() const {
  descriptionText->SetText("Remove the blight modifier from the province.");
  ShowNoCost(Extension_Methods::timeDescription(kBlightClearSeconds));
  // Judged again on each refresh, so the button comes on as soon as a builder is free and goes off
  // when the last one is taken.
  confirmButton->SetActive(GetData<BuildingData>().builders > 0);
}

}  // namespace Kolvane
