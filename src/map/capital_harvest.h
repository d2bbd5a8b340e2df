/*
 * Turns taps on the capital into potatoes, keeping the running animation and a pool of texts
 * between taps.
 */
#pragma once

#include <vector>

#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "map/api/tapping.h"
#include "platform/scene/routine.h"

namespace Kolvane {

class CapitalTapSystemFunctionality final : public ICapitalTap, public DependsOn<IGameSaver, IDayPassSystem> {
 public:
  void InitializeService() override;
  void TapCapital(GameObject& top) override;

 private:
  void Pop(GameObject& top);
  void ShowPotatoTapDingler(const GameObject& top);

  RoutineHandle popping_;
  Ref<GameObject> popped_;
  // Grows to the most texts shown at once; none is ever removed.
  std::vector<Ref<GameObject>> tapTransformCache;
};

}  // namespace Kolvane
