/*
 * Builds the page on which troops are trained and keeps its figures current. The whole display
 * derives from two values, the chosen troop type and the number trained at a time: swiping changes
 * the first, the tabs change the second, and both then redraw the page. Training passes the same
 * two values to IManageTraining and redraws as well, so that the price, the potatoes and the room
 * left reflect the purchase.
 */
#include "military/ui/training_menu.h"
#include "capital/api/sacrifice.h"
#include "core/api/data_handler.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/training.h"
#include "military/ui/screens.h"
#include "military/ui/war_effects.h"
#include "platform/audio/audio.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "theme/backdrop.h"
#include "theme/potato_figure.h"
#include "theme/swipe_menu.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The index is the level that changeMultiplier takes, and it also picks the tab in
// trainMultiplierImages, so levels and tabs must stay in step.
constexpr std::array kMultipliers = {1, 10, 100};
// Indexed by ToInt(trainCode_), as are the sound effects below, so both lists have to follow the
// numbering of TroopType.
constexpr std::array troopTitles = {"INFANTRY", "RANGED", "ARTILLERY"};
constexpr std::array TrainSoundEffects = {"world/train_infantry", "world/train_ranged", "world/train_artillery"};
constexpr Color kOrange = Color::FromBytes(239, 97, 0);
constexpr Color kRed = Color::FromBytes(255, 84, 72);

// Orange when what is left would not pay for two more sacrifices.
Color CostColor(int cost, int potatoes) {
  // Equality counts as too dear, just as it does for the button in ShowPrice. With 1000 potatoes
  // and a sacrifice of 50, a cost of 899 is white, 900 to 999 is orange and 1000 is red.
  if (cost >= potatoes) return kRed;
  return cost < potatoes - 2 * GetSystem<ISacrifice>().PotatoSacrifice() ? kWhite : kOrange;
}

class MenuManager_Training final : public IMenuManageTrain {
 public:
  explicit MenuManager_Training(Training_Menu& menu) : trainMenu_(menu) {}

  void MenuEnable() override {
    trainMenu_.TrainingSection->SetActive(true);
    UpdateObject();
  }

  void MenuDisable() override { trainMenu_.TrainingSection->SetActive(false); }

  void UpdateObject() override {
    const std::string title = troopTitles.at(ToInt(trainCode_));
    trainMenu_.trainType->SetText(title);
    trainMenu_.currentTroopAmount->SetText(
        Format("You currently own {0} {1}.", CapitalProvince().army()->Count(trainCode_), title));
    trainMenu_.trainTroopButtonText->SetText(Format("Train Troops x{0}", trainMultiplier_));
    for (int level = 0; level < 3; ++level) {
      trainMenu_.trainMultiplierImages[level]->SetColor(kMultipliers[level] == trainMultiplier_ ? Palette::kTabOn
                                                                                                : Palette::kTabOff);
    }
    ShowPrice();
  }

  void SwipeResult(int currentSwipe) override {
    // The position of the swipe selector is looked up in kTroopTypes, so the pages that
    // TrainingPage hands to the selector must stand in the same order.
    trainCode_ = kTroopTypes.at(currentSwipe);
    UpdateObject();
  }

  void changeMultiplier(int level) override {
    trainMultiplier_ = kMultipliers.at(level);
    UpdateObject();
  }

  void train() override {
    // Comes before the refresh, which reads the troop count and the potatoes anew.
    GetSystem<IManageTraining>().TrainTroops(trainCode_, trainMultiplier_);
    UpdateObject();
    // The button is built with Silent(), which leaves the sound of the tap to this line.
    Audio::Play(TrainSoundEffects.at(ToInt(trainCode_)), AudioGroup::Interface);
    // The floating label hangs on the button's parent, so the button has to sit inside a
    // container, as it does in the Column of TrainingPage.
    FloatFrom(*trainMenu_.trainButton->object().parent(), SignedText(trainMultiplier_), TroopIcon(trainCode_));
  }

 private:
  void ShowPrice() {
    const IManageTraining& training = GetSystem<IManageTraining>();
    const int cost = training.TrainCost(trainCode_, trainMultiplier_);
    const int potatoes = DataReference::PlayerPotatoCount();
    // With a force limit of 500 and 470 troops, 30 fit: x10 reads "10/30" in white, x100 reads
    // "100/30" in red. Filling the limit exactly is allowed.
    const int room = training.ForceLimit() - training.CurrentTroopCount();
    trainMenu_.totalCost->SetText(Format("{0}/{1}", cost, potatoes));
    trainMenu_.totalCost->SetColor(CostColor(cost, potatoes));
    trainMenu_.limitCount->SetText(Format("{0}/{1}", trainMultiplier_, room));
    trainMenu_.limitCount->SetColor(trainMultiplier_ <= room ? kWhite : kRed);
    // The potatoes are checked first, so a purchase that breaks both rules is explained by its
    // price.
    trainMenu_.trainButton->SetDisabledReason(cost >= potatoes          ? "Not enough potatoes"
                                              : trainMultiplier_ > room ? "Over the force limit"
                                                                        : "");
  }

  Training_Menu& trainMenu_;
  int trainMultiplier_ = 10;
  TroopType trainCode_ = TroopType::Infantry;
};

Node Recruit(TroopType type, PotatoMotion drill, std::string description) {
  // Type and drill are captured by value, because the pose is handed on with the node and may run
  // after this function has returned.
  const auto pose = [type, drill](FigureView& view) {
    // Room on the right for the infantry's thrust, which reaches nearly two units, however narrow the ground.
    view.origin = {0.3f, 0.9f};
    view.unitsWide = 3.3f;
    const PotatoFigure recruit = AddPotato(view.stage(), "troop_" + EnumName(type));
    // Keeps the drill moving while the game's own time stands still.
    recruit.animator.unscaledTime = true;
    // The condition always holds, so the recruit drills instead of idling.
    recruit.animator.When([] { return true; }, EnumName(drill), "Idle");
  };
  return Column(
      Diorama("backdrops/drill/" + EnumName(type), Figure(0, 3.1f).Set<FigureView>(pose)).MinHeight(720).Grow(),
      Label(std::move(description)).MinHeight(96));
}

}  // namespace

Shared<IMenuManageTrain> Training_Menu::CreateManager() { return MakeShared<MenuManager_Training>(*this); }

// Builds the section hidden; MenuEnable shows it. The nodes fill the menu's references, on which
// UpdateObject relies without checking them.
Node TrainingPage(Training_Menu& menu) {
  const std::vector<Node> recruits = {
      Recruit(TroopType::Infantry, PotatoMotion::Thrust, "Thick-skinned and cheap. They take the blows first."),
      Recruit(TroopType::Ranged, PotatoMotion::Walk, "They hit harder and bruise sooner. Keep some infantry in front."),
      Recruit(TroopType::Artillery, PotatoMotion::Work, "A tremendous punch, and all the stamina of mash.")};
  std::vector<Node> multipliers;
  for (int level = 0; level < 3; ++level) {
    multipliers.push_back(TabButton(Format("x{0}", kMultipliers[level]))
                              .Into(menu.trainMultiplierImages[level])
                              .OnTap(menu, &Training_Menu::changeMultiplier, level));
  }
  // Most of what a tall screen leaves over goes to the drill ground, the rest around it.
  return Column(
             Inset(Spacer(), Title().Into(menu.trainType), SwipeSelector(menu, recruits, 760).Grow(3),
                   Heading().Into(menu.currentTroopAmount), Spacer())
                 .Grow(),
             EvenRow(Column(Caption("Cost / Potatoes"), StatPill("icons/potato").Into(menu.totalCost)).Gap(4),
                     Column(Caption("Troops / Room Left"), StatPill("icons/force_limit").Into(menu.limitCount)).Gap(4)),
             EvenRow(multipliers),
             Column(PrimaryButton("Train Troops")
                        .Silent()
                        .Into(menu.trainButton)
                        .Into(menu.trainTroopButtonText)
                        .OnTap(menu, &Training_Menu::train)))
      .Into(menu.TrainingSection)
      .Hidden();
}

}  // namespace Kolvane
