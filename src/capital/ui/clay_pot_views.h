#pragma once

namespace Kolvane {

class ClayPotSystemContainer;

// Builds the pot and the reward panel, and fills the container's fields.
void BuildClayPotViews(ClayPotSystemContainer& container);

}  // namespace Kolvane
