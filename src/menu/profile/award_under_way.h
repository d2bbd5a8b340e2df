#pragma once

#include <string>

namespace Kolvane {

// Names each ended campaign whose prize goes into encr.fry alone, as it does while the preferences cannot hold the
// campaign's outcome, from before the prize is kept until the campaign's saves are gone. A kill between leaves the
// saves, and a launch that cannot read encr.fry would have nothing else to tell it that the campaign was paid. So does
// a save out of reach at the award, given back while encr.fry is not.
inline constexpr const char* kAwardUnderWayFileName = "award.txt";

// Adds the campaign to the note, atomically, and tells whether it is noted.
bool NoteAwardUnderWay(const std::string& campaign);
// Once the campaign's saves are gone, or a launch that can read the profile has finished what a kill left.
void EndAwardUnderWay();
// Whether Continue on the campaign, named as `CampaignOfSave` names it, waits until the profile can be read: it stands
// in for its unread file, and the note says the campaign may have been paid into that file. A note that is damaged or
// out of reach, or names no campaign among others, holds back every campaign.
bool WaitsForTheProfile(const std::string& campaign);

}  // namespace Kolvane
