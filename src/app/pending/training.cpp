/*
 * Answers questions about training with fixed numbers and trains nobody. Every cost and bonus is
 * 0, and the setters drop their values, so a getter returns the same after a set.
 */
#include "military/api/training.h"

#include "app/pending/stand_in.h"

namespace Kolvane {
namespace {

class NoTraining final : public IManageTraining {
 public:
  // With the troop count fixed at 0, the room left under the limit is always the full 200.
  int ForceLimit() const override { return 200; }
  int CurrentTroopCount() const override { return 0; }
  void TrainTroops(TroopType, int) override {}
  int TrainCost(TroopType, int) const override { return 0; }

  int ForceLimitAdditiveBonus() const override { return 0; }
  void SetForceLimitAdditiveBonus(int) override {}
  double ForceLimitPercentageBonus() const override { return 0; }
  void SetForceLimitPercentageBonus(double) override {}
  int InfTrainCost() const override { return 0; }
  void SetInfTrainCost(int) override {}
  int RangeTrainCost() const override { return 0; }
  void SetRangeTrainCost(int) override {}
  int ArtTrainCost() const override { return 0; }
  void SetArtTrainCost(int) override {}
};

const StandIn<NoTraining> kTraining;

}  // namespace
}  // namespace Kolvane
