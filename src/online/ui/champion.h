#pragma once

#include "online/tournament/standing.h"
#include "theme/node.h"

namespace Kolvane {

class Potato_Rig_Controller;

// Last week's champion on a stage that the caller gives a size or proportions; a bare Russet until it is dressed.
Node ChampionStage(Ref<Potato_Rig_Controller>& rig);
// A hat or a body that the catalogue does not know leaves that part as it was.
void DressAsChampion(Potato_Rig_Controller& rig, const TournamentDownloadedData& standing);

}  // namespace Kolvane
