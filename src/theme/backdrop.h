#pragma once

#include <string>

#include "theme/node.h"

namespace Kolvane {

// A picture that covers its parent, cut off wherever its proportions differ.
Node Backdrop(std::string picture);
// A framed backdrop with a `Figure` over the whole of it, which keeps inside the frame. The picture is fitted by its
// height, like the figure, so the two stay in step at any size; unless the figure is told to fit a width as well.
Node Diorama(std::string picture, Node figure);

}  // namespace Kolvane
