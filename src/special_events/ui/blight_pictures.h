#pragma once

namespace Kolvane {

class GameObject;
class Hex_Info;

// The cloud over a province that has just been infected. It deactivates itself.
void BlightMarkerTemplate(GameObject& marker);
// Lays the stain of an infected province, or takes it away.
void ShowBlightOnGround(Hex_Info& province, bool infected);

}  // namespace Kolvane
