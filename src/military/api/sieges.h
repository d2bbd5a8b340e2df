#pragma once

#include "core/api/service.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class ICoordinate;
class Siege_Script;

class ISiegeHandler : public ISystemService {
 public:
  // Empty when no siege runs there.
  virtual Ref<Siege_Script> GetActiveSiege(const ICoordinate& coordinate) = 0;
};

}  // namespace Kolvane
