#pragma once

#include "core/api/service.h"

namespace Kolvane {

class Hex_Info;

// The player's spy missions. A type is one of the SpyMission numbers.
class IIntatergenceSystem : public ISystemService {
 public:
  // Refuses with a notification when no spy is free or the province is busy.
  virtual void StartMission(int type, Hex_Info& target) = 0;
  virtual void ResolveMission(int type, Hex_Info& target) = 0;
  // Makes every province known.
  virtual void GPSEffect() = 0;
};

}  // namespace Kolvane
