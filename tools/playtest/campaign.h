#pragma once

#include "core/api/mode_information.h"
#include "playtest/driver.h"

// Starting, saving and continuing a real campaign, without the main menu.
namespace Kolvane {

void StartCampaign(Driver& game, GameModes mode = GameModes::Standard, Difficulty difficulty = Difficulty::Normal);
// From the save in the data folder.
void ContinueCampaign(Driver& game);
// Saves, and builds the game scene anew from the file. Whatever was taken from the old scene is gone.
void SaveAndReload(Driver& game);
// The same, and tells what the records held before that they do not hold afterwards, leaving out what the rules change
// on loading.
std::vector<std::string> LostByReloading(Driver& game);
// Has the services write their running jobs into the records, as for a save. Works in a tournament too.
void UpdateRecords();

// The player is rich and happy, and safe from assassins, rebels and attacks, so that the campaign lasts however it
// is played.
void ShelterPlayer();

// A fingerprint of the campaign's records as they were last saved or changed.
std::string CampaignDigest();

// Settings for the gallery: the first second of a standard campaign, and its sixth day under a steady player.
void InCampaign(Driver& game);
void InLivedInCampaign(Driver& game);

}  // namespace Kolvane
