#pragma once

#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "military/api/training.h"

namespace Kolvane {

// Each fry level toughens all the player's troops; from the tenth on it also sharpens them.
class DeepFryFunctionality final : public IDeepFry, public DependsOn<IGameSaver, IDayPassSystem> {
 public:
  static constexpr int MAX_FRY_LEVEL = 30;
  static constexpr int kFirstAttackLevel = 10;

  void InitializeService() override;
  void DoFry() override;
  void LoseFryLevel() override;
};

}  // namespace Kolvane
