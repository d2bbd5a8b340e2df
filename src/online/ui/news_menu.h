#pragma once

namespace Kolvane {

class GameObject;

// The news service and its screen.
void InstallNews(GameObject& scene);

}  // namespace Kolvane
