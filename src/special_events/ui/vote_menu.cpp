/*
 * Shows how the vote between the two camps stands and what each outcome brings. AddTo builds both
 * sections once, with the tabs calling the manager to switch between them. The manager reads a
 * shared event record, which InitializeSpecialEvent must supply before the menu is opened or
 * refreshed. UpdateObject turns the record into banners, points, balance and time left, while the
 * choice of reward cards is made when the rewards tab is opened.
 */
#include "special_events/ui/vote_menu.h"

#include "core/api/extension_methods.h"
#include "core/api/faction_descriptions.h"
#include "core/api/service_container.h"
#include "platform/base/format.h"
#include "special_events/magna_kartoffel_vote.h"
#include "special_events/ui/event_widgets.h"
#include "theme/skins.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The number of banner slots built for each camp. ShowBanners passes over members beyond it.
constexpr int kLargestCamp = 5;
// Keeps the balance in the middle, and off the ends, while points are few.
constexpr int kBalanceMargin = 10;

// Of both sections, so that their buttons stay where they are.
constexpr float kSectionHeight = 790;

void ShowBanners(const std::vector<Ref<Image>>& slots, const std::vector<Factions>& camp) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Slots without a member are hidden and keep their old picture, so the camp is never read past
    // its end.
    slots[i]->SetVisible(i < camp.size());
    if (i < camp.size()) slots[i]->SetPicture(FactionDescriptions().Banner(camp[i]));
  }
}

class MagnaKartoffMenuManagement final : public IMenuManageMagnaKartoffel {
 public:
  explicit MagnaKartoffMenuManagement(MagnaKartoffel_Menu& menu) : menu_(menu) {}

  // The record is shared and not copied, so later changes to it appear at the next UpdateObject.
  void InitializeSpecialEvent(Shared<MagnaEventData> record) override { magnaData_ = std::move(record); }

  void MenuEnable() override {
    menu_.panel->SetActive(true);
    // Each opening starts at the details, whichever section was left open last time.
    ViewDetails();
    UpdateObject();
  }

  void MenuDisable() override { menu_.panel->SetActive(false); }

  void UpdateObject() override {
    const MagnaEventData& vote = *magnaData_;
    ShowBanners(menu_.PROBanners, vote.PROFactions);
    ShowBanners(menu_.CONBanners, vote.CONFactions);
    menu_.yayPoints->SetText(Format("YEA - {0}", vote.proPoints));
    menu_.nayPoints->SetText(Format("{0} - NAY", vote.conPoints));
    // The value stays at 0 and the ends move instead. With 30 points for and 10 against, the range
    // is -40 to 20, so 0 lies two thirds along and the larger share belongs to PRO. With no points
    // it is -10 to 10, and 0 lies in the middle; without the margin both ends would meet there.
    menu_.winningSlider->SetRange(static_cast<float>(-vote.proPoints - kBalanceMargin),
                                  static_cast<float>(vote.conPoints + kBalanceMargin));
    menu_.winningSlider->SetValue(0);
    menu_.timeLeftText->SetText(Extension_Methods::timeDescription(vote.timeLeft));
  }

  void ViewDetails() override { Show(/*rewards=*/false); }

  void ViewRewards() override {
    Show(/*rewards=*/true);
    // The player's own vote picks the cards, as "If we win" means passing for one camp and denial
    // for the other. Exactly one of the two groups shows.
    const bool pro = magnaData_->choseYes;
    menu_.PROMagnaRewards->SetVisible(pro);
    menu_.CONMagnaRewards->SetVisible(!pro);
  }

 private:
  void Show(bool rewards) { ShowSection(*menu_.sectionButtons, *menu_.detailsSection, *menu_.rewardsSection, rewards); }

  MagnaKartoffel_Menu& menu_;
  Shared<MagnaEventData> magnaData_;
};

Node CampRow(std::string name, Color color, std::vector<Ref<Image>>& banners) {
  // Each slot adds its picture to the list as it is built, so the list follows the row's order and
  // ShowBanners can match it with the camp by index.
  const std::vector<Node> slots(kLargestCamp, Picture().Size(104, 156).Into(banners));
  return ListRow(Title(std::move(name)).Tint(color).Width(170), slots);
}

Node DetailsSection(MagnaKartoffel_Menu& menu) {
  return Column(
      CampRow("PRO", Palette::kGain, menu.PROBanners), CampRow("CON", Palette::kLoss, menu.CONBanners),
      Row(Heading().Tint(Palette::kGain).Into(menu.yayPoints), Spacer(),
          Heading().Tint(Palette::kLoss).Into(menu.nayPoints)),
      ProgressBar().Height(64).Into(menu.winningSlider).Set<Slider>([](Slider& bar) {
        bar.track.fill = Palette::kDanger;
      }),
      Label(Format(
          "A battle won against the other camp earns {0} points, and a city that we take from it {1}. The first "
          "camp to {2} wins, or whichever leads when time runs out. A tie goes to CON.",
          ATTACK_ENEMY_AND_WIN_POINTS, RUSSET_WIN_ENEMY_SIEGE_POINTS, MagnaKartoffelSpecialEvent::kDecisivePoints)));
}

// The figures here are plain text, unlike those in DetailsSection, which come from constants. A
// change to the effects themselves has to be repeated in these lines.
Node RewardsSection(MagnaKartoffel_Menu& menu) {
  const std::string calmer = "<color=green>-25 Attack Desire for every faction</color>";
  const std::string fiercer = "<color=red>+50 Attack Desire for every faction</color>";
  const std::string harder = "<color=red>+25 Happiness needed to attack</color>";
  return Column(
      Column(RewardCard("icons/quill", "If we win, and it passes",
                        {"<color=green>-1 Salt Gain for every faction</color>", calmer, harder}),
             RewardCard("icons/sword", "If it is denied", {fiercer}))
          .Into(menu.PROMagnaRewards),
      Column(RewardCard("icons/sword", "If we win, and it is denied",
                        {"<color=green>-25 Happiness needed to attack</color>", fiercer}),
             RewardCard("icons/quill", "If it passes", {calmer, harder}))
          .Into(menu.CONMagnaRewards),
      RewardCard(
          "icons/truce", "Either way",
          {"The other cultivars of the winning camp gain 3000 potatoes, +20% Attack and +20% Health. A truce keeps us "
           "from attacking any cultivar for 5 days."}));
}

}  // namespace

MagnaKartoffel_Menu& MagnaKartoffel_Menu::AddTo(GameObject& scene) {
  auto& menu = AddObjectWith<MagnaKartoffel_Menu>(scene);
  Panel("Magna Kartoffel", Countdown().Into(menu.timeLeftText),
        SectionButtons([&menu] { menu.Manager().ViewDetails(); }, [&menu] { menu.Manager().ViewRewards(); })
            .Into(menu.sectionButtons),
        DetailsSection(menu).MinHeight(kSectionHeight).Into(menu.detailsSection),
        RewardsSection(menu).MinHeight(kSectionHeight).Into(menu.rewardsSection))
      .OnClose(menu, &MenuBase::DisableMenu)
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
  return menu;
}

Shared<IMenuManageMagnaKartoffel> MagnaKartoffel_Menu::CreateManager() {
  return MakeShared<MagnaKartoffMenuManagement>(*this);
}

}  // namespace Kolvane
