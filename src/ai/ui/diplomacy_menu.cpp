/*
 * Builds the diplomacy page and the manager that runs it. OpenDiplomacyMenu gives the manager a
 * faction and then opens the page, which starts with no panel chosen. A tap on an action button
 * goes through the menu to OpenPanelOption, which shows the panel with the same action and hides
 * the others. After its action, a panel calls UpdateObject on the menu to bring the header up to
 * date.
 */
#include "ai/ui/diplomacy_menu.h"

#include "ai/ui/diplomacy_panels.h"
#include "core/api/faction_descriptions.h"
#include "core/api/menu_cover.h"
#include "core/api/service_container.h"
#include "factions/api/faction_data.h"
#include "platform/base/format.h"
#include "platform/scene/scenes.h"
#include "theme/stat_tile.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class DiplomacyMenuManagement final : public IMenuManageDiplomacy {
 public:
  explicit DiplomacyMenuManagement(Diplomacy_Menu& menu) : menu_(menu) {}

  // Starts afresh at each opening, without the panel that was open before. This is the only place
  // that decides which buttons are visible, so an action taken while the menu is open does not
  // change them.
  void MenuEnable() override {
    cover_.Open(menu_.diplomacyMenu);
    for (const Ref<Diplomacy_Panel>& panel : menu_.diplomacyPanels) panel->view->SetActive(false);
    menu_.noActionSelectedText->SetActive(true);
    for (const auto& [action, button] : menu_.diplomacyButtons) {
      button->SetVisible(GetSystem<IDiplomacySystem>().ActionAllowed(action, currentFaction_));
      button->SetColor(Palette::kTabOff);
    }
  }

  void MenuDisable() override { cover_.Close(); }

  // Fills in the header and remembers the faction for the buttons and panels. It leaves the open
  // panel alone, so a panel can call this after its action and keep its own message.
  void UpdateObject(Factions faction) override {
    currentFaction_ = faction;
    const FactionData& record = FactionOf(faction);
    menu_.saltiness->SetText(ToText(record.saltiness));
    menu_.saltGain->SetText(ToText(record.SaltGain));
    menu_.size->SetText(ToText(record.RevoltSize));
    menu_.factionName->SetText(record.FactionName());
    menu_.factionName->SetColor(record.Color());
    menu_.banner->SetPicture(FactionDescriptions().Banner(faction));
    menu_.leader->SetPicture("portraits/leader_" + EnumName(faction));
  }

  void OpenPanelOption(DiplomacyActions action) override {
    menu_.noActionSelectedText->SetActive(false);
    for (const Ref<Diplomacy_Panel>& panel : menu_.diplomacyPanels) {
      const bool chosen = panel->ActionType() == action;
      // Looks the button up by the panel's action, so each panel needs a button made for that
      // action.
      menu_.diplomacyButtons.at(panel->ActionType())->SetColor(chosen ? Palette::kTabOn : Palette::kTabOff);
      if (!chosen) {
        // The chosen panel is enabled only if it is not showing yet. A second tap on its button
        // therefore keeps the slider and the messages as they are.
        panel->view->SetActive(false);
      } else if (!panel->view->activeSelf()) {
        panel->EnablePanel(currentFaction_);
      }
    }
  }

 private:
  Diplomacy_Menu& menu_;
  FullScreenCover cover_;
  // Stands only until the first UpdateObject.
  Factions currentFaction_ = Factions::Red;
};

// The labels and pictures start empty. Into stores them in the menu, and UpdateObject fills them
// in.
Node Header(Diplomacy_Menu& menu) {
  return Card(Row(Picture().Size(160, 240).Into(menu.banner),
                  OutlinedLabel("", 72).Lines(1).Grow().Into(menu.factionName), Icon("", 260).Into(menu.leader)),
              EvenRow(StatTile("icons/salt", "Saltiness").Into(menu.saltiness),
                      StatTile("icons/angry", "Salt each day").Into(menu.saltGain),
                      StatTile("icons/rebellion", "Rebellion size").Into(menu.size)))
      .Gap(8);
}

// Files each button under its action, where the manager finds it again, and passes the same action
// on when it is tapped.
Node ActionButtons(Diplomacy_Menu& menu) {
  const auto button = [&menu](DiplomacyActions action, const char* icon, const char* label) {
    return TileButton(icon, label)
        .Into(menu.diplomacyButtons[action])
        .OnTap(menu, &Diplomacy_Menu::OpenPanelOption, action);
  };
  using enum DiplomacyActions;
  return EvenRow(button(SendGift, "icons/gift", "Gift"), button(RequestLoan, "icons/loan", "Loan"),
                 button(PurchaseMaps, "icons/map", "Maps"), button(NegotiateTruce, "icons/dove", "Truce"),
                 button(Insult, "icons/insult", "Insult"), button(AdmitInferiority, "icons/truce", "Yield"))
      .Gap(12);
}

Node NoActionSelected(Diplomacy_Menu& menu) {
  return Inset(Spacer(), GrowingPicture("icons/quill", 160, 440), Heading("No action selected"),
               Label("The envoy is saddled and waiting. Pick something above for him to carry."), Spacer())
      .Grow()
      .Into(menu.noActionSelectedText);
}

}  // namespace

Diplomacy_Menu& Diplomacy_Menu::AddTo(GameObject& scene) {
  // The menu has to exist before the page is described, because the parts of the page store their
  // widgets in it.
  auto& menu = AddObjectWith<Diplomacy_Menu>(scene);
  Page("Diplomacy", Header(menu), ActionButtons(menu), NoActionSelected(menu), AddDiplomacyPanels(menu))
      .OnClose(menu, &Diplomacy_Menu::DisableMenu)
      .Into(menu.diplomacyMenu)
      .Hidden()
      .Build(menu);
  return menu;
}

Shared<IMenuManageDiplomacy> Diplomacy_Menu::CreateManager() { return MakeShared<DiplomacyMenuManagement>(*this); }

void OpenDiplomacyMenu(Factions faction) {
  const Ref<Diplomacy_Menu> menu = Scenes::FindComponent<Diplomacy_Menu>();
  // Comes before EnableMenu, which decides the visible buttons from the stored faction and would
  // otherwise use the one from the last visit.
  menu->UpdateObject(faction);
  menu->EnableMenu();
}

}  // namespace Kolvane
