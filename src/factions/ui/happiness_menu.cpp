/*
 * Shows how happy the people are and what follows from it for troops, sacrifice and revolts. The
 * page is laid out once in AddTo, which fills the menu's Refs; afterwards UpdateObject reads the
 * current data and rewrites the figures, when the menu opens and again through KeepsUp. Effects
 * are reckoned from the distance to kNeutralHappiness, while unrest comes from the band in which
 * the happiness falls.
 */
#include "factions/ui/happiness_menu.h"

#include "ai/api/intatergence_data.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/happiness_data.h"
#include "core/api/menu_cover.h"
#include "core/api/world_data.h"
#include "factions/api/faction_menus.h"
#include "factions/happiness_effects.h"
#include "factions/ui/faction_widgets.h"
#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/scene/scenes.h"
#include "theme/modifier_row.h"
#include "theme/stat_tile.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Good and bad are told by colour alone, so the caller decides which it is; the sign of a number
// in the words plays no part.
void ShowVerdict(Text& text, std::string words, bool good) {
  text.SetText(std::move(words));
  text.SetColor(good ? Palette::kGain : Palette::kLoss);
}

class HappinessMenuManager final : public IMenuManageHappiness {
 public:
  explicit HappinessMenuManager(Happiness_Menu& menu) : menu_(menu) {}

  void MenuEnable() override {
    cover_.Open(menu_.panel);
    UpdateObject();
  }

  void MenuDisable() override { cover_.Close(); }

  void UpdateObject() override {
    const HappinessData& data = GetData<HappinessData>();
    menu_.happyText->SetText(ToText(data.happiness));
    menu_.happyCapText->SetText(ToText(data.happinessRegenLimit));
    menu_.happyRegenRateText->SetText(ToText(data.happinessRegenValue));
    // Neutral happiness itself counts as happy, so the potato dances at that value and sulks from
    // one point below.
    menu_.rebelPotato->SetBool("Happy", data.happiness >= kNeutralHappiness);
    const bool mayAttack = GetSystem<IHappinessEffects>().HappinessAllowsAttacking();
    ShowVerdict(*menu_.attackableText,
                mayAttack ? "You Have Enough Happiness To Attack!" : "You Don't Have Enough Happiness To Attack!",
                mayAttack);
    // For example, happiness 3 points above neutral gives a distance of 3, and 3 points below
    // gives -3.
    ShowScaling(data.happiness - kNeutralHappiness);
    ShowUnrest(data.happiness);
    menu_.EnterBigSpuderMenuButton->SetActive(GetData<IntatergenceData>().BigSpuder);
  }

 private:
  // The distance sets the colour, not the percentage, because a lower sacrifice is good news while
  // a lower attack is bad. A distance of 0 takes the loss colour, as only values above 0 count as
  // good. Attack and health share one bonus.
  void ShowScaling(int distance) {
    using Extension_Methods::percentageDescription;
    ShowVerdict(*menu_.APChange, percentageDescription(distance * kTroopBonusPerHappiness), distance > 0);
    ShowVerdict(*menu_.HPChange, percentageDescription(distance * kTroopBonusPerHappiness), distance > 0);
    ShowVerdict(*menu_.SacrificeChange, percentageDescription(distance * kSacrificePerHappiness), distance > 0);
  }

  void ShowUnrest(int happiness) {
    const float multiplier = GetData<WorldData>().rebSizeMultiplier;
    // A multiplier of 1.5 is shown as 150 percent in the loss colour. Here 1 still counts as good,
    // since the rebels are then no larger than usual.
    ShowVerdict(*menu_.rebellionAdd, ToText(multiplier * 100) + "%", multiplier <= 1);
    const int unrest = BandOfHappiness(happiness).unrest;
    menu_.saltEffect->SetActive(unrest > 0);
    // An unrest of 4 reads as +4, and any other value above 0 as +2. At 0 or less the row is
    // hidden and its text is left as it was.
    if (unrest > 0) menu_.saltText->SetText(unrest == 4 ? "+4 Saltiness Gain" : "+2 Saltiness Gain");
  }

  Happiness_Menu& menu_;
  PanelCover cover_{MapAround::Covered};
};

// A subject who dances or sulks, and stands taller on a tall screen.
Node Subject(Happiness_Menu& menu) {
  return Figure(400, 2.5f)
      .Width(440)
      .Height(Layout::kAuto)
      .MinHeight(400)
      .MaxHeight(640)
      .AlignSelf(Alignment::Stretch)
      .Set<FigureView>([&menu](FigureView& view) {
        // WhenBool returns the animator, so the whole chain can be stored in the Ref. The farmer
        // follows "Happy", which UpdateObject sets each time it runs.
        menu.rebelPotato = AddMenuPotato(view.stage(), "farmer")
                               .animator.WhenBool("Happy", true, "Dance")
                               .WhenBool("Happy", false, "Sulk");
      });
}

Node Mood(Happiness_Menu& menu) {
  // Happiness can stand above the level to which it regrows, so each figure says which it is.
  return Row(Subject(menu), Column(Column(Title().FontSize(120).Into(menu.happyText), Caption("Happiness now")),
                                   StatRow("icons/calendar", "Regrows each day").Into(menu.happyRegenRateText),
                                   StatRow("icons/target", "Regrows up to").Into(menu.happyCapText))
                                .Grow())
      .Grow();
}

Node Effects(Happiness_Menu& menu) {
  // Each tile hands over only the text of its figure, which ShowScaling and ShowUnrest rewrite
  // later.
  return Grid(2, StatTile("icons/sword", "Troop attack").Into(menu.APChange),
              StatTile("icons/shield", "Troop health").Into(menu.HPChange),
              StatTile("icons/sacrifice", "Daily sacrifice").Into(menu.SacrificeChange),
              StatTile("icons/rebellion", "Rebellion size").Into(menu.rebellionAdd));
}

Node Unrest(Happiness_Menu& menu) {
  // Two handles are kept: the whole row, to hide it when there is no unrest, and the description
  // in it, to change the words.
  return ModifierRow("icons/salt", "Unrest in the provinces")
      .Into(menu.saltEffect)
      .Set<ModifierEffectComponent>([&menu](ModifierEffectComponent& row) { menu.saltText = row.Description; });
}

}  // namespace

// The purge menu is known only as a MenuBase, whose EnableMenu the button calls. It has to be
// created before this one and to last as long as the button does.
Happiness_Menu& Happiness_Menu::AddTo(GameObject& scene, MenuBase& purgeMenu) {
  auto& menu = AddObjectWith<Happiness_Menu>(scene);
  // The whole screen, since the known map is blanked behind it while time runs on.
  Page(
      "Happiness", Mood(menu), Heading().FontSize(38).Into(menu.attackableText), Effects(menu), Unrest(menu),
      Caption(Format(
          "Every point above {0} makes our troops stronger and our deity cheaper. Every point below does the opposite.",
          kNeutralHappiness)),
      Spacer(),
      DangerButton("Big Spuder", "icons/spy")
          .Into(menu.EnterBigSpuderMenuButton)
          .OnTap(purgeMenu, &MenuBase::EnableMenu))
      .OnClose(menu, &Happiness_Menu::DisableMenu)
      .KeepsUp(menu, &Happiness_Menu::UpdateObject)
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
  return menu;
}

Shared<IMenuManageHappiness> Happiness_Menu::CreateManager() { return MakeShared<HappinessMenuManager>(*this); }

// Needs a Happiness_Menu in the scene, since what is found is used without a check.
void OpenHappinessMenu() { Scenes::FindComponent<Happiness_Menu>()->EnableMenu(); }

}  // namespace Kolvane
