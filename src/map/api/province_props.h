#pragma once

#include <string_view>

#include "platform/scene/game_object.h"

namespace Kolvane {

// Putting things on a province, whether or not the player can see it.

class Hex_Info;

// Builds a template on the province's tile, out of sight if the province is.
GameObject& PlaceOn(Hex_Info& province, const Template& thing);
// For a template that removes itself when it has played. Nothing is made where nobody could see it.
void PlayEffectOn(Hex_Info& province, const Template& effect);

// A potato of docs/art.md, small enough for the map and hard at work.
void AddWorker(GameObject& parent, std::string_view character, Vec2 place);

}  // namespace Kolvane
