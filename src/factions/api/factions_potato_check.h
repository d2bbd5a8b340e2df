#pragma once

#include "core/api/checks.h"

namespace Kolvane {

// The computer factions' daily income.
class FactionsPotatoCheck : public MinuteCheck {
 public:
  void DoCheck() override;
};

}  // namespace Kolvane
