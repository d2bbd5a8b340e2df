#pragma once

#include "core/api/service.h"

namespace Kolvane {

class Hex_Info;

// A minute's pilfering from a computer faction's province, in place of a battle.
class ISeizeSuppliesSystem : public ISystemService {
 public:
  static constexpr int kSeizeSeconds = 60;

  // Only one seizure runs at a time, and a province can be picked clean only once.
  virtual bool CanSeize(const Hex_Info& target) const = 0;
  virtual void StartSeizeSupplies(Hex_Info& seizeTarget) = 0;
  // Ends at once a seizure of a province that has become the player's.
  virtual void CallOff(const Hex_Info& province) = 0;
};

}  // namespace Kolvane
