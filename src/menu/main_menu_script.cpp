#include "menu/main_menu_script.h"

#include <algorithm>

#include "core/api/audio_helper.h"
#include "core/api/game_saver.h"
#include "core/api/game_state.h"
#include "core/api/hud.h"
#include "menu/api/data_transfer.h"
#include "menu/api/profile.h"
#include "menu/profile/profile_controller.h"
#include "online/api/achievements.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/services/rating.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {
namespace {

// The values of the preference "campaign_outcome"; 1 is a defeat.
constexpr int kNoOutcome = 0;
constexpr int kWon = 2;

constexpr int kPrestigiousGain = 2500;

void StartFirstCampaign() {
  GetController<IHandleEncryptedData>().CloudLoadData();
  Preferences::SetInt("firstTime", 0);
  Preferences::SetInt("tutorial", 1);
  Scenes::Load(kGameScene);
  GetController<IGameStateController>().SetCurrentGameState(GameStates::Gameplay);
}

// Lost, damaged or unreadable preferences say "first launch" too. But a folder that holds a campaign, a profile or
// preferences has been played in, and the tutorial's new campaign would be saved over the campaign.
bool IsFirstLaunch() {
  if (Preferences::GetInt("firstTime", 1) != 1) return false;
  std::vector<std::string> played = {SAVE_FILE_NAME, kManualBackupFileName, AUTO_SAVE_BACKUP_FILE_NAME,
                                     kProfileFileName};
  if (const std::optional<std::string> preferences = Preferences::unreadFile()) played.push_back(*preferences);
  for (const std::string& file : played) {
    if (!Files::Exists(file)) continue;
    Log::Warning("The preferences were lost, but {0} is there, so this is not the first launch.", file);
    Preferences::SetInt("firstTime", 0);
    return false;
  }
  return true;
}

void DeleteOrWarn(const char* file) {
  try {
    Files::Delete(file);
  } catch (const FileError&) {
    Log::Warning("You tried to delete the save file, but it didn't work!");
  }
}

void DeleteEndedCampaign() {
  Log::Info(Files::Exists(SAVE_FILE_NAME) ? "The save file exists. It will now be deleted."
                                          : "No save file exists to delete.");
  DeleteOrWarn(SAVE_FILE_NAME);
  // From a backup the campaign could be ended, and paid for, again. A tournament is never saved, so after one the
  // backups are another campaign's.
  if (Preferences::GetInt("GameMode") == ToInt(GameModes::Tournament)) return;
  DeleteOrWarn(AUTO_SAVE_BACKUP_FILE_NAME);
  DeleteOrWarn(kManualBackupFileName);
}

// While the profile in play stands in for its unread file, the prestige waits for the file in the preferences.
void OwePrestige(int gain) {
  Preferences::SetInt(kOwedPrestigeKey, Preferences::GetInt(kOwedPrestigeKey) + gain);
  Preferences::Save();
  Log::Warning("The profile cannot be read, so {0} prestige is owed to it until it can be.", gain);
  ShowToast(Format("{0} cannot be read, so this campaign's {1} prestige is kept for it until it can be.",
                   kProfileFileName, gain));
}

// With neither the profile nor the preferences to keep the prestige, the campaign and its outcome stay as they are.
void AwardNowhere() {
  Log::Warning("Neither the profile nor the preferences can be read, so the ended campaign is not paid for yet.");
  ShowToast(
      Format("{0} and {1} cannot be read, so this campaign's prestige cannot be kept yet. Its saves are left as "
             "they are.",
             kProfileFileName, *Preferences::unreadFile()));
}

void AwardEndedCampaign() {
  const int gain = Preferences::GetInt("prestige_gain");
  Log::Info("prestige_gain: {0}", gain);
  const bool owed = GetController<IHandleEncryptedData>().StandsIn();
  if (owed && Preferences::unreadFile()) return AwardNowhere();
  if (!owed) Profile().prestige += gain;
  DeleteEndedCampaign();
  if (gain >= kPrestigiousGain) UnlockAchievement("Prestigious");
  // The saves are gone before the outcome is cleared, so that nothing is left to end, and be paid for, again.
  Preferences::SetInt("campaign_outcome", kNoOutcome);
  Preferences::SetInt("prestige_gain", 0);
  Preferences::SetInt("times_played", Preferences::GetInt("times_played") + 1);
  if (owed) return OwePrestige(gain);
  KeepPayment();
}

// Falls back on the backup that the campaign would be continued from, and tells whether there is a campaign to
// continue. The manual backup counts too, and an older automatic backup must not take the place of a newer campaign.
// Only a backup that could be read takes the main file's place: one out of reach keeps its name, under which the
// campaign tells the player of it. In a folder that may only be read, the campaign reads the backup where it is.
bool FindSavedCampaign() {
  if (Files::Exists(SAVE_FILE_NAME)) return true;
  const SaveOrder backups = SavesInOrderToTry({AUTO_SAVE_BACKUP_FILE_NAME, kManualBackupFileName});
  const bool anyBackup =
      std::ranges::any_of(backups.names, [](const std::string& name) { return Files::Exists(name); });
  if (!backups.newest.empty()) {
    try {
      Files::Move(backups.newest, SAVE_FILE_NAME);
    } catch (const FileError& error) {
      Log::Info("{0} is continued where it is. {1}", backups.newest, error);
    }
  }
  return anyBackup;
}

}  // namespace

void Main_Menu_Script::OnStart() {
  mainMenuPotato->SetSpecialHat(specialHats.at(0), false);
  continueButton->SetActive(false);
  if (IsFirstLaunch()) return StartFirstCampaign();

  GetController<IGameStateController>().SetCurrentGameState(GameStates::MainMenu);
  // A defeat leaves its dirge playing.
  Sounds().PlayMusic("normal");
  const int outcome = Preferences::GetInt("campaign_outcome");
  if (outcome == kWon) RequestStoreRating();
  if (outcome != kNoOutcome) return AwardEndedCampaign();
  continueButton->SetActive(FindSavedCampaign());
}

void Main_Menu_Script::chooseNormalHat(int chosenHat) {
  Transfer->centerHat = normalHats.at(chosenHat);
  Transfer->hatFocus = normalHatFoci.at(chosenHat);
  Transfer->specialHat.clear();
  mainMenuPotato->SetFocusedHat(Transfer->centerHat, Transfer->hatFocus);
}

void Main_Menu_Script::chooseSpecialHat(int chosenHat) {
  Transfer->specialHat = specialHats.at(chosenHat);
  Transfer->centerHat.clear();
  Transfer->hatFocus.clear();
  mainMenuPotato->SetSpecialHat(Transfer->specialHat, false);
}

}  // namespace Kolvane
