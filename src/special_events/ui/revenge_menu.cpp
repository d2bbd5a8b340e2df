/*
 * Builds the panel of subjugation switches and keeps it in step with the revenge data. AddTo lays
 * out one row per computer faction and fills the menu's references. A flipped switch calls the
 * menu's method for its faction, which passes the choice to the manager to be written into the
 * shared data. UpdateObject carries that data the other way, into the texts and switches. Faction
 * numbers index the data, the switches and the handler table alike, so all of them must keep one
 * order.
 */
#include "special_events/ui/revenge_menu.h"

#include <array>
#include <functional>

#include "core/api/service_container.h"
#include "platform/base/format.h"
#include "special_events/russet_revenge.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using Revenge = RevengeRussetsSpecialEvent;

class RevengeRussetMenuManagement final : public IMenuManageRevengeRussets {
 public:
  explicit RevengeRussetMenuManagement(RevengeRussets_Menu& menu) : menu_(menu) {}

  // Only records the choice. The totals are worked out from progress and not from the switches, so
  // nothing needs redrawing here.
  void ToggleFactionSubjugation(bool subjugationValue, Factions faction) override {
    Revenge::revengeData().subjugationEnabled.at(ToInt(faction)) = subjugationValue;
  }

  void MenuEnable() override {
    menu_.panel->SetActive(true);
    UpdateObject();
  }

  void MenuDisable() override { menu_.panel->SetActive(false); }

  void UpdateObject() override {
    const RevengeRussetData& revenge = Revenge::revengeData();
    int total = 0;
    for (const auto& [faction, text] : menu_.subjugationProgress) {
      const int progress = revenge.subjugationProgress.at(ToInt(faction));
      total += progress;
      text->SetText(Format("{0}%", progress));
      menu_.factionToggles.at(ToInt(faction))->SetIsOn(revenge.subjugationEnabled.at(ToInt(faction)));
    }
    // The extra sacrifice is added to the progress before the multiplication, while prestige
    // counts progress alone. With 2% a point, 5 extra and progress of 10 and 20, this gives 2 * (5
    // + 30), shown as "+70%".
    const int sacrifice = Revenge::SUBJUGATION_SACRIFICE_PERCENT_INCREASE * (revenge.extraSacrificeGained + total);
    menu_.totalSacrificeIncrease->SetText(Format("+{0}%", sacrifice));
    menu_.totalPrestigeGain->SetText(Format("+{0}", Revenge::SUBJUGATION_PRESTIGE_INCREASE * total));
  }

 private:
  RevengeRussets_Menu& menu_;
};

// By faction, Red to Fingerling.
constexpr std::array kToggleHandlers = {
    &RevengeRussets_Menu::RedSubjugationToggle,    &RevengeRussets_Menu::WhiteSubjugationToggle,
    &RevengeRussets_Menu::YellowSubjugationToggle, &RevengeRussets_Menu::PurpleSubjugationToggle,
    &RevengeRussets_Menu::GreenSubjugationToggle,  &RevengeRussets_Menu::FingerSubjugationToggle};

Node VictimRow(RevengeRussets_Menu& menu, Factions faction) {
  // The text is filed under its faction, but the switch goes into a plain list in building order.
  // UpdateObject looks switches up by faction number, so the rows must be built from number 0
  // upward without gaps.
  return ListRow(Icon("factions/" + EnumName(faction), 80),
                 Heading().Width(130).Into(menu.subjugationProgress[faction]),
                 Switch(NameOfFaction(faction))
                     .Name(Format("Subjugate {0}", faction))
                     .Grow()
                     .Into(menu.factionToggles)
                     .OnToggle(std::bind_front(kToggleHandlers.at(ToInt(faction)), &menu)))
      .Padding(24, 8);
}

}  // namespace

RevengeRussets_Menu& RevengeRussets_Menu::AddTo(GameObject& scene) {
  auto& menu = AddObjectWith<RevengeRussets_Menu>(scene);
  Node victims = Column().Gap(12);
  for (const Factions faction : kOriginalComputerFactions) victims.Add(VictimRow(menu, faction));
  Panel("Russet Revenge",
        Label("Each day, every cultivar that we subjugate sinks by 1%, for <color=red>+2% Sacrifice</color>, "
              "<color=red>+2 Salt</color> and <color=green>+1 Prestige</color>. We win when all six are at 100%, and "
              "in no other way."),
        victims,
        Inset(StatRow("icons/sacrifice", "Sacrifice increase").Into(menu.totalSacrificeIncrease),
              StatRow("icons/prestige", "Prestige gained").Into(menu.totalPrestigeGain)))
      .OnClose(menu, &MenuBase::DisableMenu)
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
  return menu;
}

Shared<IMenuManageRevengeRussets> RevengeRussets_Menu::CreateManager() {
  return MakeShared<RevengeRussetMenuManagement>(*this);
}

}  // namespace Kolvane
