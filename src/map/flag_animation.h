#pragma once

#include <array>
#include <string>

#include "factions/api/factions.h"
#include "map/api/map_views.h"
#include "platform/render/sprite_renderer.h"

namespace Kolvane {

class Animator;

std::string FlagPicture(Factions faction, int frame);

// The owner's flag on a tile.
class FlagAnimationComponent : public SpriteRenderer {
 public:
  static constexpr int kFrames = 4;

  // Adds a flag to the object that holds it.
  static FlagAnimationComponent& AddTo(GameObject& holder);

  // Changes to the faction's flag, if it has one, and runs it up the pole.
  void Raise(Factions faction);
  // Most flags are out of sight, so the picture is changed only when it is drawn.
  void ShowFrame(int frame) { frame_ = frame; }
  void Draw(DrawList& list) override;

  Ref<Animator> flagAnimator;
  std::array<std::string, kFrames> AnimSpriteSet;

 private:
  int frame_ = 0;
};

// Steps every flag from one routine.
class GroupSpriteAnimationSystem final : public IGroupSpriteAnimation {
 public:
  static constexpr float FLAG_TIME_INTERVAL = 0.2f;

  void InitializeService() override { host().StartRoutine(WaveFlags()); }
  std::vector<Ref<FlagAnimationComponent>>& flagComponents() override { return flagComponents_; }

 private:
  Routine WaveFlags();

  std::vector<Ref<FlagAnimationComponent>> flagComponents_;
};

}  // namespace Kolvane
