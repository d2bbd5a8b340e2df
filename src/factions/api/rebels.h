#pragma once

#include "core/api/service.h"
#include "factions/api/faction_data.h"

namespace Kolvane {

class IManageRebels : public ISystemService {
 public:
  // One of the player's provinces passes to the faction, and its rebels raid the capital.
  virtual void PopRebellion(Factions rebelNum, FactionDataDictionary& table) = 0;
  virtual void CalculateRebelSizes(FactionDataDictionary& table) = 0;
};

}  // namespace Kolvane
