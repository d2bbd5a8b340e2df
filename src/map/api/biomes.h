#pragma once

#include "platform/base/enums.h"

namespace Kolvane {

// No province is Coastal: it only names the landmarks that stand by the sea.
KOLVANE_ENUM(Biomes, Forest, Grasslands, Jungle, Desert, Volcano, Wasteland, Coastal);

// What the player's development cap gains with an empty province.
constexpr float DevelopmentCapOf(Biomes biome) {
  switch (biome) {
    case Biomes::Forest:
      return 1.25f;
    case Biomes::Grasslands:
      return 2;
    case Biomes::Jungle:
      return 0.75f;
    case Biomes::Desert:
      return 0.5f;
    case Biomes::Volcano:
      return 1;
    default:
      return 0;
  }
}

}  // namespace Kolvane
