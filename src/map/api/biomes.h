#pragma once

#include "platform/base/enums.h"

namespace Kolvane {

// No province is Coastal: it only names the landmarks that stand by the sea.
KOLVANE_ENUM(Biomes, Forest, Grasslands, Jungle, Desert, Volcano, Wasteland, Coastal);

}  // namespace Kolvane
