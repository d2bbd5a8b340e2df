#pragma once

#include "platform/scene/scenes.h"

namespace Kolvane {

// The scene's one component of a type. Looking for it walks the whole map, so it is remembered while it lasts.
template <class T>
T& OnlyComponent() {
  static Ref<T> found;
  if (!found) found = Scenes::FindComponent<T>();
  return *found;
}

}  // namespace Kolvane
