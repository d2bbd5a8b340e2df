/*
 * Lays out the settings panel and wires its controls to the ISettingsHelper service, which does
 * the actual work. Both scenes share the volumes, switches and links, and each adds a part of its
 * own at the bottom: privacy settings in the main menu, leave and resume buttons in a campaign.
 * The settings component and its service are added before the panel is built, because the build
 * fills the component's references.
 */
#include "menu/settings/settings_menu.h"

#include "core/api/hud.h"
#include "menu/settings/settings_script.h"
#include "online/api/main_menu_parts.h"
#include "platform/base/format.h"
#include "platform/data/data_value.h"
#include "platform/host/application.h"
#include "platform/scene/scenes.h"
#include "platform/services/service_settings.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The slid value is ignored: the handler reads it back from the Settings_Menu reference that
// `slider` fills. So `slider` and `changed` must belong to the same volume, or moving one bar
// would store the value of another. The manager is looked up on each slide, not when the row is
// built.
Node VolumeRow(Settings_Menu& menu, const char* icon, const char* label, Ref<Slider>& slider,
               void (ISettingsHelper::*changed)()) {
  return Row(Icon(icon), Label(label).Left().Width(190),
             SliderBar().Name(Format("{0} Volume", label)).Into(slider).OnSlide([&menu, changed](float) {
               (menu.Manager().*changed)();
             }));
}

Node Volumes(Settings_Menu& menu) {
  return Inset(
             VolumeRow(menu, "icons/music", "Music", menu.globalMusicVolSlider,
                       &ISettingsHelper::GlobalMusicVolumeChanged),
             VolumeRow(menu, "icons/sound", "Effects", menu.globalSoundVolSlider,
                       &ISettingsHelper::GlobalSoundVolumeChanged),
             VolumeRow(menu, "icons/tap", "Interface", menu.globalUIVolSlider, &ISettingsHelper::GlobalUIVolumeChanged))
      .Gap(4);
}

Node Switches(Settings_Menu& menu) {
  return Inset(Switch("Tutorial in the next campaign").Into(menu.tutorialToggle).OnToggle([&menu](bool on) {
           menu.Manager().ToggleTutorial(on);
         }),
               Switch("The Blighted may rise").Into(menu.blightedFactionToggle).OnToggle([&menu](bool on) {
                 menu.Manager().ToggleBlighted(on);
               }))
      .Gap(4);
}

// An empty server address means there is nothing to open: the buttons still appear, but disabled,
// with a caption below that says why.
Node Links(Settings_Menu& menu) {
  const std::string server = ServiceSettings::serverAddress();
  Node links = EvenRow();
  for (const DataValue& link : LoadToml("data/menu/links.toml")["link"].Items()) {
    link.AllowOnly({"label", "page"});
    // The address is joined once and kept in the lambda, as `server` and `link` are gone by the
    // time of a tap. A page "help" gives the server address followed by "/help".
    const auto open = [&menu, url = server + "/" + link["page"].Text()] { menu.Manager().OpenURLInBrowser(url); };
    Node button = SecondaryButton(link["label"].Text(), "icons/link").FontSize(34).OnTap(open);
    links.Add(server.empty() ? button.Disabled() : button);
  }
  if (!server.empty()) return links;
  return Column(links, Caption("The game is offline, so its pages cannot be opened.")).Gap(8);
}

// The container hands its `menu` to the service when it creates it, so the reference has to be set
// before the service is first created.
Settings_Menu& AddSettings(GameObject& scene) {
  auto& menu = AddObjectWith<Settings_Menu>(scene);
  AddSystem<SettingsContainer>(scene).menu = menu;
  return menu;
}

void BuildPanel(Settings_Menu& menu, const Node& scenesOwn) {
  Panel("Settings", Volumes(menu), Switches(menu), Links(menu), scenesOwn,
        Caption(Format("Kolvane {0}", Application::kVersion)))
      .OnClose(menu, &Settings_Menu::DisableMenu)
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
}

}  // namespace

void InstallMainMenuSettings(GameObject& scene) { BuildPanel(AddSettings(scene), PrivacySettings()); }

void InstallCampaignSettings(GameObject& scene) {
  Settings_Menu& menu = AddSettings(scene);
  const Node leave = DangerButton("Main Menu", "icons/home").OnTap([&menu] { menu.Manager().BackToMainMenu(); });
  // Silent, as the manager's MenuDisable plays its own click during gameplay.
  const Node resume = PrimaryButton("Resume", "icons/play").OnTap(menu, &Settings_Menu::DisableMenu).Silent();
  BuildPanel(menu,
             Column(EvenRow(leave, resume), Caption("Leaving saves the campaign, unless it is a tournament run.")));
  AddToHud(HudSlot::Settings, SettingsButton("icons/menu").Silent());
}

// The menu is searched for at the tap, so the button holds no reference to it and can be built
// before the panel.
Node SettingsButton(std::string icon) {
  return IconButton(std::move(icon)).Name("Settings").OnTap([] {
    Scenes::FindComponent<Settings_Menu>()->EnableMenu();
  });
}

}  // namespace Kolvane
