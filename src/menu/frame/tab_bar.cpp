/*
 * Builds the main menu's two bars and switches between the three screens that share the room
 * between them. A tap on a tab goes through the container to the switcher, which turns the name
 * into one chosen screen, enables that one, disables the other two and colours the tabs to match.
 * The container is the shared state: building the frame fills in the tabs and the title text,
 * while the three screens must be set before the first switch.
 */
#include "menu/frame/tab_bar.h"

#include "core/api/audio_helper.h"
#include "menu/api/guide.h"
#include "menu/economy/currency_bar.h"
#include "menu/settings/settings_menu.h"
#include "platform/base/strings.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr const char* kSkillsMenu = "SKILLS_MENU";
constexpr const char* kWorldMenu = "WORLD_MENU";
constexpr const char* kCustomizationMenu = "POTATOCUSTOMIZATION_MENU";

class MainMenuSwitcher final : public IMainMenuManagementSystem {
 public:
  explicit MainMenuSwitcher(MainMenuManagementContainer& container) : container_(container) {}

  void SwitchMenu(const std::string& menuToSwitchTo) override {
    const std::string name = ToUpper(menuToSwitchTo);
    const bool skills = name == kSkillsMenu;
    const bool customization = name == kCustomizationMenu;
    // The guide is no screen between the bars and is never the chosen tab, so its colour is simply
    // cleared.
    container_.guideButton->SetColor(kClear);
    Show(*container_.skillsMenu, *container_.skillsButton, skills);
    // The world is chosen when neither of the others matched, so exactly one screen is on after a
    // switch. "skills_menu" gives the skills, and an unknown name still leaves a screen showing.
    Show(*container_.worldMenu, *container_.worldButton, !skills && !customization);
    Show(*container_.potatoCustomizationMenu, *container_.customizationButton, customization);
    Sounds().PlayAClick(0);
  }

  void ChangeMenuTitleText(const std::string& Title) override { container_.OptionalMenuText->SetText(Title); }

 private:
  void Show(MenuBase& screen, Widget& tab, bool chosen) const {
    tab.SetColor(chosen ? container_.buttonSelectedColor : kClear);
    // This also runs for screens that are already in the wanted state: going from world to skills
    // disables the customization screen again. EnableMenu and DisableMenu must therefore bear
    // being repeated.
    chosen ? screen.EnableMenu() : screen.DisableMenu();
  }

  MainMenuManagementContainer& container_;
};

Node TabFace(const std::string& icon, const std::string& label) {
  return Column(Icon(icon, 92), OutlinedLabel(label, 34))
      .Name(label)
      .Gap(2)
      .Padding(0, 12)
      .Align(Alignment::Center)
      .Background(kClear, 28);
}

Node TabBar(MainMenuManagementContainer& tabs) {
  const auto tab = [&tabs](const char* icon, const char* label, const char* screen) {
    // Silent, because SwitchMenu plays the click itself.
    return TabFace(icon, label).OnTap(tabs, &MainMenuManagementContainer::SwitchMenu, screen).Silent();
  };
  const auto openGuide = [] { GetController<IGuideController>().OpenGuide(""); };
  // World starts out in the selected colour, since no switch has coloured the tabs yet.
  return Bar(EvenRow(tab("icons/world", "World", kWorldMenu).Tint(tabs.buttonSelectedColor).Into(tabs.worldButton),
                     tab("icons/skills", "Skills", kSkillsMenu).Into(tabs.skillsButton),
                     tab("icons/crown", "Wardrobe", kCustomizationMenu).Into(tabs.customizationButton),
                     TabFace("icons/guide", "Guide").OnTap(openGuide).Into(tabs.guideButton)))
      .Padding(24, 16);
}

Node TitleBar(MainMenuManagementContainer& tabs) {
  // The empty space on the left balances the settings button on the right.
  return Bar(Row(Space(Palette::kTarget), OutlinedLabel("", 60).Grow().Into(tabs.OptionalMenuText),
                 SettingsButton("icons/settings")),
             CurrencyBar())
      .Padding(24, 16, 24, 22)
      .Gap(12);
}

}  // namespace

Shared<IMainMenuManagementSystem> MainMenuManagementContainer::CreateNewSystem() {
  return MakeShared<MainMenuSwitcher>(*this);
}

MainMenuManagementContainer& InstallMenuFrame(GameObject& scene) {
  auto& tabs = AddSystem<MainMenuManagementContainer>(scene);
  tabs.frame = Column(TitleBar(tabs), Stack().Name("Screens").Grow().Into(tabs.screens), TabBar(tabs))
                   .Name("Menu Frame")
                   .Gap(0)
                   .Background(Palette::kPaper)
                   .Layer(UiLayer::Hud)
                   .Build(tabs);
  return tabs;
}

}  // namespace Kolvane
