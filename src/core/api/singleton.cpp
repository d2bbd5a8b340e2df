/*
 * Finds or makes the scene's start-up object and, whenever it is enabled, initializes its
 * singletons.
 */
#include "core/api/singleton.h"

#include "core/api/service_container.h"

namespace Kolvane {

void Static_Initialization::OnEnable() {
  // Set before the loop, because Instance() finds singletons through Controller.
  Controller = object();
  for (const auto& singleton : object().GetComponents<IIndependentInitializable>()) {
    singleton->InitializeIndependentClasses();
  }
}

GameObject& StartUpObject(GameObject& scene) {
  if (const Ref<GameObject> made = scene.FindChild(TypeName<Static_Initialization>())) return *made;
  return AddObjectWith<Static_Initialization>(scene).object();
}

}  // namespace Kolvane
