#pragma once

#include "core/api/menu.h"

namespace Kolvane {

class Animator;
class Text;

class IMenuManageBigSpuder : public IMenuManager, public IUpdateable<> {
 public:
  virtual void ActivateBigSpuder() = 0;
};

// The purge, over the happiness menu. Time goes on while it is open.
class Big_Spuder_Menu final : public Menu<IMenuManageBigSpuder> {
 public:
  static Big_Spuder_Menu& AddTo(GameObject& scene);

  void ActivateBigSpuder() { Manager().ActivateBigSpuder(); }
  void UpdateObject() { Manager().UpdateObject(); }

  Ref<Text> BigSpuderPotatoCost;
  // The trigger "terminate" swings the mallet, and the bool "switch" says at which of the two malcontents.
  Ref<Animator> BigSpuderAnimator;
  Ref<GameObject> BigSpuderMenu, TerminateButton, tooDearNote;

 private:
  Shared<IMenuManageBigSpuder> CreateManager() override;
};

}  // namespace Kolvane
