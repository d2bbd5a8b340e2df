#pragma once

#include "core/api/service.h"

namespace Kolvane {

// Writes the profile's skills into a new campaign's records, once.
class IApplySkillEffects : public ISystemService {
 public:
  virtual void ApplySkillEffects() = 0;
};

}  // namespace Kolvane
