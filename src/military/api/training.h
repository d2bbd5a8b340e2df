#pragma once

#include "core/api/service.h"
#include "military/api/army.h"

namespace Kolvane {

// Raises troops in the capital, and knows how many the player may keep.
class IManageTraining : public ISystemService {
 public:
  virtual int ForceLimit() const = 0;
  // In the capital, in battles and in sieges.
  virtual int CurrentTroopCount() const = 0;
  // Tests neither the potatoes nor the limit.
  virtual void TrainTroops(TroopType type, int amount) = 0;
  virtual int TrainCost(TroopType type, int amount) const = 0;

  virtual int ForceLimitAdditiveBonus() const = 0;
  virtual void SetForceLimitAdditiveBonus(int bonus) = 0;
  virtual double ForceLimitPercentageBonus() const = 0;
  virtual void SetForceLimitPercentageBonus(double bonus) = 0;
  virtual int InfTrainCost() const = 0;
  virtual void SetInfTrainCost(int cost) = 0;
  virtual int RangeTrainCost() const = 0;
  virtual void SetRangeTrainCost(int cost) = 0;
  virtual int ArtTrainCost() const = 0;
  virtual void SetArtTrainCost(int cost) = 0;
};

// The gamble that hardens the player's troops.
class IDeepFry : public ISystemService {
 public:
  virtual void DoFry() = 0;
  virtual void LoseFryLevel() = 0;
};

}  // namespace Kolvane
