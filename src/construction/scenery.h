#pragma once

#include "platform/scene/game_object.h"

// What construction puts on the map: scaffolds, bursts and the land around a building.

namespace Kolvane {

class Hex_Info;

// Builds a template on the province's tile, out of sight if the province is.
GameObject& PlaceOn(Hex_Info& province, const Template& thing);
// For a template that removes itself when it has played. Nothing is made where nobody could see it.
void PlayEffectOn(Hex_Info& province, const Template& effect);

// Shows the picture of a building type in the province's build slot; type 0 is the construction site.
void ShowBuilding(Hex_Info& province, int type);
void LayBuildingCover(Hex_Info& province);
void LayPlainCover(Hex_Info& province);

// Holds a large timer among its children.
void ScaffoldTemplate(GameObject& scaffold);
void DustTemplate(GameObject& dust);
void PotatoBurstTemplate(GameObject& burst);
Template RisingIconsTemplate(std::string icon);
// A potato of docs/art.md, small enough for the map and hard at work.
void AddWorker(GameObject& parent, std::string_view character, Vec2 place);

}  // namespace Kolvane
