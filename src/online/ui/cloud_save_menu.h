#pragma once

namespace Kolvane {

class GameObject;

// The screen that shows the profile's cloud copy, and loads or replaces it.
void InstallCloudSaveMenu(GameObject& scene);

}  // namespace Kolvane
