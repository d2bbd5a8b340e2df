#pragma once

#include "core/api/service.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class ICoordinate;
class RaidContainer;

class IRaidHandler : public ISystemService {
 public:
  // Empty when no raid runs there.
  virtual Ref<RaidContainer> GetActiveRaid(const ICoordinate& coordinate) = 0;
};

}  // namespace Kolvane
