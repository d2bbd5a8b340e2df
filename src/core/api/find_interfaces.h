#pragma once

#include <vector>

#include "core/api/service.h"
#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

namespace Kolvane {

class IFindActiveInterfaces : public IProcessorService {
 public:
  // The components that implement T on the active objects of the active scene.
  template <class T>
  std::vector<Ref<T>> FindInterfaces() const {
    std::vector<Ref<T>> found = Scenes::ActiveRoot().GetComponentsInChildren<T>();
    std::erase_if(found, [](const Ref<T>& one) { return !one.template As<Component>()->object().activeInHierarchy(); });
    return found;
  }
};

}  // namespace Kolvane
