/*
 * Builds the full-screen military menu and switches between its three pages. InstallMilitaryMenu
 * creates the menu, hangs the page menus under it, links them together, builds the widgets and
 * adds the opening button to the HUD. A tap on a tab reaches the manager's SwitchSection, which
 * enables one page, disables the other two and veils a page that is still locked. The same index
 * stands for a page in the tabs, in Pages and in the list of unlocks, so these orders must stay in
 * step.
 */
#include "military/ui/military_menu.h"
#include <array>

#include "core/api/data_handler.h"
#include "core/api/hud.h"
#include "core/api/menu_cover.h"
#include "core/api/service_container.h"
#include "core/api/tutorial_helper.h"
#include "military/api/military_data.h"
#include "military/api/missiles.h"
#include "military/ui/deep_fry_menu.h"
#include "military/ui/screens.h"
#include "military/ui/training_menu.h"
#include "military/ui/weaponry_menu.h"
#include "notifications/api/reminders.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class MenuManager_Military final : public IMenuManageMilitaryMenu {
 public:
  explicit MenuManager_Military(Military_Menu& menu) : militaryMenu_(menu) {}

  void MenuEnable() override {
    cover_.Open(militaryMenu_.CanvasObject);
    // Each opening starts on the training page, whichever was open last.
    SwitchSection(0);
  }

  void MenuDisable() override {
    cover_.Close();
    // The object may have been hidden while a missile was aimed; left so, the menu would stay
    // unseen at its next opening.
    militaryMenu_.object().SetActive(true);
    GetSystem<IManageMissiles>().CancelMissileFire();
    for (const Ref<MenuBase>& page : Pages()) page->DisableMenu();
  }

  void SwitchSection(int Section) override {
    // The section indexes arrays of three, so other numbers are dropped here.
    if (Section < 0 || Section > 2) return;
    const std::array tabs = {militaryMenu_.trainingButtonImage, militaryMenu_.deepFryButtonImage,
                             militaryMenu_.weaponryButtonImage};
    for (int index = 0; index < 3; ++index) {
      // Pages that are already closed are disabled again at each switch, so a page's MenuDisable
      // must bear repeated calls.
      index == Section ? Pages()[index]->EnableMenu() : Pages()[index]->DisableMenu();
      tabs[index]->SetColor(index == Section ? militaryMenu_.selectedColor : militaryMenu_.unselectedColor);
    }
    const MilitaryData& military = GetData<MilitaryData>();
    const std::array unlocked = {true, military.fry, military.advancedWeaponry};
    // A locked page has been enabled above all the same; this panel lies over it and takes the
    // taps.
    militaryMenu_.NotUnlockedPanel->SetActive(!unlocked[Section]);
  }

 private:
  std::array<Ref<MenuBase>, 3> Pages() const {
    return {militaryMenu_.trainMenu, militaryMenu_.fryMenu, militaryMenu_.missileMenu};
  }

  Military_Menu& militaryMenu_;
  FullScreenCover cover_;
};

Node SectionTab(Military_Menu& menu, int section, std::string label, std::string icon) {
  return TabButton(std::move(label), std::move(icon)).OnTap(menu, &Military_Menu::switchSection, section);
}

// A veil over a locked page, which shows faintly through it as a foretaste. The notice stands at its top, over the
// page's picture, where it cuts none of the page's lines as it did standing in the middle.
Node NotUnlocked(Military_Menu& menu) {
  return Column(Card(Icon("icons/lock", 200).AlignSelf(Alignment::Center), Title("Not Unlocked"),
                     Label("Our thinkers have not got this far. Look for it in the military research tree.")))
      .Justify(Alignment::Start)
      .Padding(40)
      .Background(Palette::kSand.WithAlpha(0.82f), 14)
      .BlocksTaps()
      .Fill()
      .Into(menu.NotUnlockedPanel)
      .Hidden();
}

}  // namespace

void Military_Menu::EnableMenu() {
  // If the tutorial refuses, the base call is skipped and the menu stays as it was.
  if (!RefusedByTutorial(&ITutorialHelper::MenuMilitaryAccess)) Menu::EnableMenu();
}

Shared<IMenuManageMilitaryMenu> Military_Menu::CreateManager() { return MakeShared<MenuManager_Military>(*this); }

Military_Menu& InstallMilitaryMenu(GameObject& scene) {
  auto& menu = AddObjectWith<Military_Menu>(scene);
  auto& training = AddObjectWith<Training_Menu>(menu.object());
  auto& frying = AddObjectWith<DeepFry_Menu>(menu.object());
  auto& weaponry = AddObjectWith<NuclearWeaponry_Menu>(menu.object());
  // Pages() hands these links out untested, so they must be set before the menu first opens or
  // closes.
  menu.trainMenu = training;
  menu.fryMenu = frying;
  menu.missileMenu = weaponry;
  weaponry.MilitaryMenu = menu;
  menu.selectedColor = Palette::kTabOn;
  menu.unselectedColor = Palette::kTabOff;
  Page("Military",
       EvenRow(SectionTab(menu, 0, "Train", "icons/military").Into(menu.trainingButtonImage),
               SectionTab(menu, 1, "Deep Fry", "icons/fry").Into(menu.deepFryButtonImage),
               SectionTab(menu, 2, "Weapons", "icons/missile").Into(menu.weaponryButtonImage)),
       Column(TrainingPage(training).Grow(), DeepFryPage(frying).Grow(), WeaponryPage(weaponry).Grow(),
              NotUnlocked(menu))
           .Grow())
      .OnClose(menu, &Military_Menu::DisableMenu)
      .Into(menu.CanvasObject)
      .Hidden()
      .Build(menu);
  // Built on the weaponry object itself, so it does not hang under CanvasObject with the pages.
  StrikePanel(weaponry).Build(weaponry);
  // The HUD button calls EnableMenu, so it too is held back by the tutorial's check.
  AddToHud(HudSlot::Military, TileButton("icons/military", "Military")
                                  .Add(ReminderBadge(Reminders::Military))
                                  .OnTap(menu, &Military_Menu::EnableMenu));
  return menu;
}

}  // namespace Kolvane
