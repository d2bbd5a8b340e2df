#pragma once

namespace Kolvane {

class GameObject;

// The game scene's `IApplySkillEffects`.
void InstallSkillEffects(GameObject& scene);

}  // namespace Kolvane
