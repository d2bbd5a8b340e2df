#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Kolvane {

// Runs the routines of plain objects, for as long as the scene lives. A service uses its own `host()` instead.
class OffhandRoutineScript final : public Component {
 public:
  static inline Ref<OffhandRoutineScript> Instance;

 private:
  // Before the services start, since they may use it.
  int CreationOrder() const override { return -200; }
  void OnCreate() override { Instance = this; }
};

}  // namespace Kolvane
