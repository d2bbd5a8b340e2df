#include "menu/main_menu_script.h"

#include <algorithm>

#include "core/api/audio_helper.h"
#include "core/api/game_saver.h"
#include "core/api/game_state.h"
#include "core/api/hud.h"
#include "menu/api/data_transfer.h"
#include "menu/api/profile.h"
#include "menu/profile/award_under_way.h"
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

// The main file first: from a backup the campaign could be ended again.
constexpr const char* kSaveFiles[] = {SAVE_FILE_NAME, AUTO_SAVE_BACKUP_FILE_NAME, kManualBackupFileName};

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

bool InTournament() { return Preferences::GetInt("GameMode") == ToInt(GameModes::Tournament); }

// A save goes with the ended campaign when it names it, or names none, as those of an earlier build and damaged ones
// do. A tournament is never saved, so after one the saves are another campaign's. One out of reach may be another's
// too. An outcome stored by an earlier build names no campaign, and its award deletes what it always did.
bool GoesWithEndedCampaign(const char* file, const std::string& campaign) {
  if (campaign.empty()) return file == std::string_view(SAVE_FILE_NAME) || !InTournament();
  const std::optional<std::string> of = CampaignOfSave(file);
  return of && (*of == campaign || (of->empty() && !InTournament()));
}

// Tells whether a save of another campaign was left. After an outcome of an earlier build, which cannot tell, Continue
// waits for the next launch as it always did.
bool DeleteEndedCampaign(const std::string& campaign) {
  bool othersLeft = false;
  for (const char* file : kSaveFiles) {
    const bool there = Files::Exists(file), goes = GoesWithEndedCampaign(file, campaign);
    if (file == std::string_view(SAVE_FILE_NAME)) {
      Log::Info(!there ? "No save file exists to delete."
                : goes ? "The save file exists. It will now be deleted."
                       : "The save file is another campaign's. It is left as it is.");
    }
    if (goes) DeleteOrWarn(file);
    othersLeft = othersLeft || (there && !goes && !campaign.empty());
  }
  return othersLeft;
}

// Such a save may be an ended campaign's, to be given back while the profile is not.
bool ASaveIsOutOfReach() {
  return std::ranges::any_of(kSaveFiles, [](const char* file) { return !CampaignOfSave(file); });
}

// A save in reach of a campaign that has been paid is what a kill left of its award, which this finishes: the campaign
// is over, and is not continued, to end again and show a prize that never comes. One out of reach is left as it is.
// Tells whether one stayed, as in a folder that may only be read, where Continue would go on with it.
bool DeletePaidCampaigns() {
  bool left = false;
  for (const char* file : kSaveFiles) {
    const std::optional<std::string> campaign = CampaignOfSave(file);
    if (!campaign || !CampaignWasPaid(*campaign)) continue;
    Log::Info("{0} is of the campaign {1}, which has been paid for. It will now be deleted.", file, *campaign);
    DeleteOrWarn(file);
    left = left || Files::Exists(file);
  }
  return left;
}

// The note of an award under way goes once the profile in reach tells whether the campaign was paid, and the saves
// that the campaign left are gone: `paidLeft` tells whether one in reach stayed.
void SettleAwardUnderWay(bool paidLeft) {
  if (paidLeft || GetController<IHandleEncryptedData>().StandsIn() || !Files::Exists(kAwardUnderWayFileName)) return;
  if (!ASaveIsOutOfReach()) EndAwardUnderWay();
}

// While the profile in play stands in for its unread file, the prestige waits for the file in the preferences.
void TellOwedToTheProfile(int gain) {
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

void AwardNotKept() {
  Log::Warning("The ended campaign's prize could not be kept, so its saves are left as they are.");
  ShowToast("This campaign's prestige could not be kept yet. Its saves are left as they are.");
}

// Pays the campaign's prize, unless the profile has had it or it is owed already, clears its outcome, and tells whether
// the payment was kept. An outcome of an earlier build names no campaign, and its prize is a payment of its own.
bool PayEndedCampaign(int gain, const std::string& campaign, bool owed) {
  Preferences::SetInt("campaign_outcome", kNoOutcome);
  Preferences::SetInt("prestige_gain", 0);
  Preferences::DeleteKey(kOutcomeCampaignKey);
  Preferences::SetInt("times_played", Preferences::GetInt("times_played") + 1);
  // The player is shown no prize of nothing.
  if (CampaignWasPaid(campaign)) {
    Log::Info("The campaign {0} has been paid for already.", campaign);
    Preferences::Save();
    return true;
  }
  Profile().prestige += gain;
  if (!KeepPayment(campaign.empty() ? PaymentKey::Fresh("campaign") : PaymentKey::ForCampaign(campaign))) return false;
  if (owed) TellOwedToTheProfile(gain);
  return true;
}

// Tells whether a save of another campaign was left, to be continued.
bool AwardEndedCampaign() {
  const int gain = Preferences::GetInt("prestige_gain");
  const std::string campaign = Preferences::GetString(kOutcomeCampaignKey);
  Log::Info("prestige_gain: {0}", gain);
  const bool owed = GetController<IHandleEncryptedData>().StandsIn();
  if (owed && Preferences::unreadFile()) {
    AwardNowhere();
    return false;
  }
  // Preferences that hold the outcome keep it until the payment is kept, and a launch after a kill makes the award
  // again: the saves go first, so that nothing is left to end, and be paid for, again. Where they cannot hold it, the
  // prize is kept first, and the saves go only once it is: the profile remembers the campaign, which pays nothing if it
  // ends again. Until they are gone a note names the campaign, for a launch that cannot read the profile; so it does
  // while a save out of reach, which the award leaves, may be the campaign's.
  const bool outcomeKept = Preferences::Save();
  if ((!outcomeKept || ASaveIsOutOfReach()) && !NoteAwardUnderWay(campaign)) {
    AwardNotKept();
    return false;
  }
  bool othersLeft = outcomeKept && DeleteEndedCampaign(campaign);
  const bool paid = PayEndedCampaign(gain, campaign, owed);
  if (!outcomeKept) {
    if (!paid) {
      AwardNotKept();
      return false;
    }
    othersLeft = DeleteEndedCampaign(campaign);
    // Those of other campaigns noted with it, if they were paid, go too, before the note does.
    SettleAwardUnderWay(DeletePaidCampaigns());
  }
  if (gain >= kPrestigiousGain) UnlockAchievement("Prestigious");
  return othersLeft;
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
  // Continue goes with the ended campaign, unless a save of another is left.
  if (outcome != kNoOutcome && !AwardEndedCampaign()) return;
  const bool paidLeft = DeletePaidCampaigns();
  SettleAwardUnderWay(paidLeft);
  continueButton->SetActive(!paidLeft && FindSavedCampaign());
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
