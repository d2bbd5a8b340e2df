#pragma once

#include <string>

namespace Kolvane {

// A random GUID in lower case, 8-4-4-4-12. It does not follow the game's seed: two installs must never share one.
std::string NewGuid();

}  // namespace Kolvane
