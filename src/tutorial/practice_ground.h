#pragma once

#include "platform/scene/ref.h"
#include "tutorial/tutorial_script.h"

namespace Kolvane {

class Hex_Info;

// The provinces on which a tutorial is played, and what the player has done there since it began.
class PracticeGround {
 public:
  // Picks the provinces from the map as it is now.
  void Survey();

  // Empty when there is no such province, or the player could do nothing there.
  Ref<Hex_Info> Land(StageLand land) const;
  bool Reached(StageGoal goal) const;

 private:
  Ref<Hex_Info> field_;
  Ref<Hex_Info> neighbour_;
  int troopsAtFirst_ = 0;
};

}  // namespace Kolvane
