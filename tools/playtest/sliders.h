#pragma once

#include <string>

#include "playtest/driver.h"

namespace Kolvane {

// Drags the shown slider of that name past its right end.
void DragToEnd(Driver& game, const std::string& name);

}  // namespace Kolvane
