/*
 * Shows owners' flags that wave in step and rise when the owner changes. Raise loads a faction's
 * pictures and triggers the half-second rise, while a single routine hands the same frame number
 * to every flag in the shared list. Draw turns that number into a picture, so a flag waves only
 * once it is in the list.
 */
#include "map/flag_animation.h"

#include "map/api/scene_components.h"
#include "platform/animation/animator.h"
#include "platform/animation/curves.h"
#include "platform/base/format.h"

namespace Kolvane {

std::string FlagPicture(Factions faction, int frame) { return Format("map/flags/{0}_{1}", faction, frame); }

FlagAnimationComponent& FlagAnimationComponent::AddTo(GameObject& holder) {
  return holder.AddChild("Flag").AddComponent<FlagAnimationComponent>();
}

void FlagAnimationComponent::Raise(Factions faction) {
  // Other factions leave the earlier pictures in place, yet the rise below still plays.
  if (faction <= Factions::Russet || faction == Factions::Blighted) {
    for (int frame = 0; frame < kFrames; ++frame) AnimSpriteSet[frame] = FlagPicture(faction, frame);
    SetPicture(AnimSpriteSet[frame_]);
  }
  // Most flags are never raised, so the animator is made late; and it rests between raisings.
  if (!flagAnimator) {
    flagAnimator = object().AddComponent<Animator>();
    auto& rest = object().AddComponent<DisableAnimator>();
    flagAnimator->AddState({.name = "Standing"})
        .AddState({.name = "Rising",
                   .seconds = 0.5f,
                   .pose =
                       [this](float t) {
                         // Only the height is scaled. The easing overshoots full height before it
                         // settles.
                         object().SetLocalScale({1, EaseOutBack(t)});
                       },
                   .events = {{1,
                               [this, &rest] {
                                 object().SetLocalScale(1);
                                 rest.disableAnimator();
                               }}}})
        .OnTrigger("Flag Up", "Rising");
    flagAnimator->unscaledTime = true;
  }
  // Enabled before the trigger, because the end of the last rise put the animator to rest.
  flagAnimator->SetEnabled(true);
  flagAnimator->SetTrigger("Flag Up");
}

void FlagAnimationComponent::Draw(DrawList& list) {
  if (picture() != AnimSpriteSet[frame_]) SetPicture(AnimSpriteSet[frame_]);
  SpriteRenderer::Draw(list);
}

Routine GroupSpriteAnimationSystem::WaveFlags() {
  auto anyFlag = Until([this] { return !flagComponents_.empty(); });
  co_await anyFlag;
  // Four frames of 0.2 seconds make a cycle of 0.8. The list is walked afresh after each wait, so
  // flags can join in between.
  for (int frame = 0;; frame = (frame + 1) % FlagAnimationComponent::kFrames) {
    for (const Ref<FlagAnimationComponent>& flag : flagComponents_) flag->ShowFrame(frame);
    co_await Seconds(FLAG_TIME_INTERVAL);
  }
}

}  // namespace Kolvane
