/*
 * Declares the training service that answers for the player's force limit, troop count and
 * training costs, and that carries out the training itself.
 */
#pragma once

#include "core/api/game_saver.h"
#include "military/api/training.h"

namespace Kolvane {

// Keeps no state: its costs and bonuses are fields of MilitaryData.
class TrainingManager final : public IManageTraining, public DependsOn<IGameSaver> {
 public:
  // The force limit before development and bonuses; the percentage bonus multiplies it too.
  static constexpr int DEFAULT_FORCE_LIMIT = 250;

  int ForceLimit() const override;
  int CurrentTroopCount() const override;
  void TrainTroops(TroopType type, int amount) override;
  // The price of the whole order, not of one troop; TrainTroops() charges exactly this.
  int TrainCost(TroopType type, int amount) const override;

  int ForceLimitAdditiveBonus() const override;
  void SetForceLimitAdditiveBonus(int bonus) override;
  double ForceLimitPercentageBonus() const override;
  void SetForceLimitPercentageBonus(double bonus) override;
  int InfTrainCost() const override;
  void SetInfTrainCost(int cost) override;
  int RangeTrainCost() const override;
  void SetRangeTrainCost(int cost) override;
  int ArtTrainCost() const override;
  void SetArtTrainCost(int cost) override;
};

}  // namespace Kolvane
