#pragma once

#include <string>

#include "core/api/menu.h"
#include "theme/node.h"

namespace Kolvane {

class Slider;
class Toggle;

class ISettingsHelper : public ISystemService, public IMenuManager {
 public:
  // Whether the scene has a settings panel.
  virtual bool MenuAvailable() const = 0;
  // Saves the campaign first.
  virtual void BackToMainMenu() = 0;
  // Also for the rivalry and siege tutorials.
  virtual void ToggleTutorial(bool tutorialValue) = 0;
  virtual void ToggleBlighted(bool toggleValue) = 0;
  virtual void GlobalSoundVolumeChanged() = 0;
  virtual void GlobalMusicVolumeChanged() = 0;
  virtual void GlobalUIVolumeChanged() = 0;
  virtual void OpenURLInBrowser(const std::string& url) = 0;
};

// The settings panel of either scene. Its manager is a service.
class Settings_Menu final : public MenuBase {
 public:
  ISettingsHelper& Manager() { return GetSystem<ISettingsHelper>(); }

  Ref<GameObject> panel;
  Ref<Slider> globalUIVolSlider, globalMusicVolSlider, globalSoundVolSlider;
  Ref<Toggle> tutorialToggle, blightedFactionToggle;

 private:
  IMenuManager& BaseManager() override { return Manager(); }
};

// The panel and its service, with what belongs to that scene alone.
void InstallMainMenuSettings(GameObject& scene);
void InstallCampaignSettings(GameObject& scene);
// Opens the panel. It is called "Settings".
Node SettingsButton(std::string icon);

}  // namespace Kolvane
