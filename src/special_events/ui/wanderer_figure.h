#pragma once

#include <string>
#include <string_view>

#include "map/api/province_props.h"
#include "special_events/api/wanderer_system.h"

namespace Kolvane {

// Gives the wanderer a potato of docs/art.md that walks while it travels.
void AddWandererFigure(WandererComponent& wanderer, std::string_view character);

// Builds a wanderer with the component T on a province's tile.
template <class T>
Ref<T> PlaceWanderer(Hex_Info& location, std::string_view character, Shared<WandererPersonality> personality,
                     Shared<WandererCallbacks> callbacks) {
  const auto build = [&](GameObject& object) {
    T& wanderer = object.AddComponent<T>();
    wanderer.personality = personality;
    wanderer.callbacks = callbacks;
    AddWandererFigure(wanderer, character);
  };
  return PlaceOn(location, build).template GetComponent<T>();
}

}  // namespace Kolvane
