#pragma once

#include "platform/scene/component.h"

namespace Kolvane {

class Button;

// A celebration that its close button ends, but only once its animation has allowed that.
class Unlock_Component : public Component {
 public:
  void endEffect();
  void setEndable() { endable = true; }
  void destroySelf();

  bool endable = false;
  Ref<Button> close;

 protected:
  void OnStart() override;
};

}  // namespace Kolvane
