#pragma once

namespace Kolvane {

class GameObject;
class MenuBase;

// The title's entrance over the menu's frame. When it ends, or on a tap, it fades through black to `worldScreen`.
void InstallOpening(GameObject& scene, GameObject& frame, MenuBase& worldScreen);

}  // namespace Kolvane
