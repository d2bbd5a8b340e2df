#pragma once

#include "map/api/province_props.h"
#include "platform/scene/game_object.h"

// What construction puts on the map: scaffolds, bursts and the land around a building.

namespace Kolvane {

class Hex_Info;

// Shows the picture of a building type in the province's build slot; type 0 is the construction site.
void ShowBuilding(Hex_Info& province, int type);
void LayBuildingCover(Hex_Info& province);
void LayPlainCover(Hex_Info& province);

// Holds a large timer among its children.
void ScaffoldTemplate(GameObject& scaffold);
void DustTemplate(GameObject& dust);
void PotatoBurstTemplate(GameObject& burst);
Template RisingIconsTemplate(std::string icon);

}  // namespace Kolvane
