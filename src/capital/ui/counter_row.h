#pragma once

namespace Kolvane {

class GameObject;

// Fills the top bar's slots with their counters, and adds the siege indicator.
void BuildCounters(GameObject& scene);

}  // namespace Kolvane
