/*
 * Declares the unlock pop-up, which other code can reach through `IAnnounceUnlock`. Its state
 * between calls is `dismissalable_`, opened by the animation and closed again whenever the object
 * is hidden.
 */
#pragma once

#include "platform/scene/game_object.h"
#include "research/api/research.h"

namespace Kolvane {

class Animator;
class Image;
class Text;
class Widget;

// Announces a technology or a policy. A tap closes it, once it has finished arriving.
class UnlockingResearchUIComponent final : public Component, public IAnnounceUnlock {
 public:
  static UnlockingResearchUIComponent& BuildUnder(GameObject& parent);

  void DoUnlockingEffect(ResearchTree tree, const std::string& Title, const std::string& Effects,
                         const std::string& Icon) override;
  void DoUnlockingEffectGeneric(const std::string& Title, const std::string& Effects, const std::string& Icon) override;
  void AllowDismissal() { dismissalable_ = true; }
  void Dismiss();

 protected:
  void OnDisable() override { dismissalable_ = false; }

 private:
  void BuildWidgets();
  // Takes the progress of the arrival, from 0 at the start to 1 when all parts are in place.
  void Pose(float t);

  Ref<Text> TechnologyName_, TechnologyEffects_, UnlockedText_;
  Ref<Widget> BackgroundBanner_, rays_, hint_;
  Ref<Image> IconImage_;
  Ref<Animator> animator_;
  // False at first, so a tap during the first arrival is ignored too.
  bool dismissalable_ = false;
};

}  // namespace Kolvane
