#pragma once

#include "platform/base/signal.h"
#include "platform/ui/control.h"

namespace Kolvane {

// A switch that a tap turns on and off.
class Toggle : public Control {
 public:
  bool isOn() const { return isOn_; }
  // Does not raise `onValueChanged`: only the player does.
  void SetIsOn(bool on);

  Signal<bool> onValueChanged;
  Ref<Widget> onFace;  // each is shown in its state only
  Ref<Widget> offFace;

 protected:
  void OnTap() override;

 private:
  bool isOn_ = false;
};

}  // namespace Kolvane
