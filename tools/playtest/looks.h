#pragma once

#include <string>
#include <vector>

namespace Kolvane {

class Driver;

// Looks at the campaign in view as players on a phone, a tall phone and a tablet would, each at the zoom the game left
// and zoomed right out, and gives a sentence for each fault of the layout or of the labels on the map that one of them
// would see. The window and the camera are then as they were.
std::vector<std::string> FaultsInEachWindow(Driver& game);

}  // namespace Kolvane
