#pragma once

#include "core/api/service.h"
#include "core/api/world_data.h"

namespace Kolvane {

// The pot on the top panel. A flower that stands in it at a victory earns a lasting reward.
class IClayPotHandler : public ISystemService {
 public:
  // Plants the flower at its first stage.
  virtual void EnableClayPot(ClayPotPlants plantType) = 0;
  virtual void DisableClayPot() = 0;
  virtual void IncreaseClayPotLevel() = 0;
  virtual void SetClayPotLevel(int level) = 0;
};

}  // namespace Kolvane
