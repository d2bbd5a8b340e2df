/*
 * Answers each request to open diplomacy with the deny sound, whatever the faction.
 */
#include "ai/api/diplomacy.h"
#include "core/api/audio_helper.h"

namespace Kolvane {

void OpenDiplomacyMenu(Factions) { Sounds().PlayDenySound(); }

}  // namespace Kolvane
