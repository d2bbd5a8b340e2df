#pragma once

#include "platform/ui/widget.h"

namespace Kolvane {

// A widget that answers to a finger. Points are on the screen's canvas.
class Control : public Widget {
 public:
  Control() { blocksTaps = true; }

  // One that is not interactable looks it, and swallows its taps.
  bool interactable() const { return interactable_; }
  virtual void SetInteractable(bool interactable) { interactable_ = interactable; }
  // A finger is on it now.
  bool pressed() const { return pressed_; }

 protected:
  // Greys it out when it is not interactable.
  void Draw(DrawList& list, Vec2 size, Paint& paint) override;

  virtual void OnPress(Vec2 /*point*/) {}
  // The finger was lifted on it, and no scroll view took the touch over.
  virtual void OnTap() {}
  // Whether it keeps a touch that has started moving this way from the scroll view around it.
  virtual bool KeepsDrag(Vec2 /*movement*/) const { return false; }
  virtual void OnDrag(Vec2 /*point*/) {}

 private:
  friend class PointerRouter;

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace Kolvane
