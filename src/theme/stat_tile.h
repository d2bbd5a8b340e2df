#pragma once

#include <string>

#include "theme/node.h"

namespace Kolvane {

// A large icon over a value and what it measures. `.Into(text)` gives the value.
Node StatTile(std::string icon, std::string name);

}  // namespace Kolvane
