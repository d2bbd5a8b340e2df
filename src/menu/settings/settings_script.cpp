/*
 * Implements the settings service: it fills the panel from the audio groups and preferences when
 * it opens, and writes each change back at once, so there is nothing to confirm on closing. It
 * also saves and leaves a campaign for the main menu. The service can exist without a panel;
 * opening or closing then plays the deny sound and does nothing else. RestoreVolumes applies the
 * stored volumes to the audio groups again.
 */
#include "menu/settings/settings_script.h"

#include "core/api/audio_helper.h"
#include "core/api/game_saver.h"
#include "core/api/game_state.h"
#include "core/api/hud.h"
#include "core/api/menu_cover.h"
#include "core/api/tutorial_helper.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/host/application.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace Kolvane {
namespace {

// Ties an audio group to the preference that keeps its volume, so that storing and restoring use
// the same key.
struct Volume {
  AudioGroup group;
  const char* preference;
};

constexpr Volume kInterface{AudioGroup::Interface, "GlobalUIVolume"};
constexpr Volume kMusic{AudioGroup::Music, "GlobalMusicVolume"};
constexpr Volume kEffects{AudioGroup::Effects, "GlobalSoundVolume"};

// Sets the group for the change to be heard at once, and the preference for RestoreVolumes to find
// later.
void Store(const Volume& volume, const Slider& slider) {
  Audio::SetVolume(volume.group, slider.value());
  Preferences::SetFloat(volume.preference, slider.value());
}

bool InGameplay() { return GetController<IGameStateController>().CurrentGameState() == GameStates::Gameplay; }

class Settings_Script final : public ISettingsHelper {
 public:
  explicit Settings_Script(Ref<Settings_Menu> menu) : menu_(menu) {
    if (menu) return;
    Log::Warning("There is no Settings_Menu in this scene, {0}. No setup will be done.", Scenes::Active().name);
  }

  bool MenuAvailable() const override { return static_cast<bool>(menu_); }

  // In gameplay the tutorial may refuse the panel, so it is asked before the click is played and
  // the cover opened.
  void MenuEnable() override {
    if (!MenuAvailable()) return Sounds().PlayDenySound();
    if (InGameplay()) {
      if (RefusedByTutorial()) return;
      Sounds().PlayAClick(1);
    }
    cover_.Open(menu_->panel);
    // The sliders are set without notifying, since their change handlers would store the values
    // that were just read.
    menu_->globalUIVolSlider->SetValueWithoutNotify(Audio::volume(kInterface.group));
    menu_->globalMusicVolSlider->SetValueWithoutNotify(Audio::volume(kMusic.group));
    menu_->globalSoundVolSlider->SetValueWithoutNotify(Audio::volume(kEffects.group));
    menu_->tutorialToggle->SetIsOn(Preferences::GetInt("tutorial") == 1);
    // With nothing stored the default of 1 applies, so the Blighted are allowed until the player
    // switches them off.
    menu_->blightedFactionToggle->SetIsOn(Preferences::GetInt("allowBlighted", 1) == 1);
  }

  void MenuDisable() override {
    if (!MenuAvailable()) return Sounds().PlayDenySound();
    if (InGameplay()) Sounds().PlayAClick(0);
    cover_.Close();
  }

  // The save comes first, and a failed one that is thrown on leaves the game state and the scene
  // as they were. Only when the folder cannot be written in does a failure still lead to the main
  // menu.
  void BackToMainMenu() override {
    Log::Info("Settings menu save.");
    try {
      GetSystem<IGameSaver>().Save(false);
    } catch (const FileError& error) {
      ShowToast("The campaign could not be saved.");
      // Staying keeps the campaign for another try; but in a folder that may only be read no try can work, and the
      // player has been told that nothing will keep.
      if (Files::CanWrite()) throw;
      Log::Warning("The campaign is left unsaved: {0}", error);
    }
    GetController<IGameStateController>().SetCurrentGameState(GameStates::MainMenu);
    Scenes::Load(kMainMenuScene);
  }

  // The two "Done" flags are the inverse of the switch: on stores tutorial 1 and both flags 0, so
  // those tutorials count as not yet done; off stores 0 and 1, 1.
  void ToggleTutorial(bool tutorialValue) override {
    Preferences::SetInt("tutorial", tutorialValue);
    Preferences::SetInt("rivalTutorialDone", !tutorialValue);
    Preferences::SetInt("siegeTutorialDone", !tutorialValue);
  }

  void ToggleBlighted(bool toggleValue) override { Preferences::SetInt("allowBlighted", toggleValue); }

  // Like the other two volume handlers, this reads the panel's slider through menu_ without a
  // check, so it may only be called where a panel exists.
  void GlobalSoundVolumeChanged() override {
    Store(kEffects, *menu_->globalSoundVolSlider);
    Log::Info("Global Sound VOlume updated");
  }

  void GlobalMusicVolumeChanged() override { Store(kMusic, *menu_->globalMusicVolSlider); }
  void GlobalUIVolumeChanged() override { Store(kInterface, *menu_->globalUIVolSlider); }
  void OpenURLInBrowser(const std::string& url) override { Application::OpenUrl(url); }

 private:
  Ref<Settings_Menu> menu_;
  // A panel over the dimmed map.
  FullScreenCover cover_{MapAround::InSight};
};

}  // namespace

Shared<ISettingsHelper> SettingsContainer::CreateNewSystem() { return MakeShared<Settings_Script>(menu); }

// A volume that was never stored becomes 1.
void RestoreVolumes() {
  for (const Volume& volume : {kInterface, kMusic, kEffects}) {
    Audio::SetVolume(volume.group, Preferences::GetFloat(volume.preference, 1));
  }
}

}  // namespace Kolvane
