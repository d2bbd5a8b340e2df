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

// A fingerprint of the campaign's records as they were last saved or changed.
std::string CampaignDigest();

// Settings for the gallery: the first second of a standard campaign, and its sixth day under a steady player.
void InCampaign(Driver& game);
void InLivedInCampaign(Driver& game);

}  // namespace Kolvane
