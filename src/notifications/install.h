#pragma once

namespace Kolvane {

class GameObject;

// Puts notifications, dialogues and decision trees into the game scene.
void InstallNotifications(GameObject& scene);

}  // namespace Kolvane
