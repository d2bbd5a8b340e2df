#pragma once

#include "online/tournament/standing.h"
#include "theme/node.h"

namespace Kolvane {

class Potato_Rig_Controller;

// Last week's champion on a stage of these proportions, or taller if it is told to grow; a bare Russet until it is
// dressed.
Node ChampionStage(Ref<Potato_Rig_Controller>& rig, float aspect);
// A hat or a body that the catalogue does not know leaves that part as it was.
void DressAsChampion(Potato_Rig_Controller& rig, const TournamentDownloadedData& standing);

}  // namespace Kolvane
