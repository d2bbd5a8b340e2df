#pragma once

#include "core/api/service_container.h"
#include "factions/api/policies.h"

namespace Kolvane {

// Whom adopting a policy pleases. At most one of the two is above 0.
struct PolicyBonus {
  int alignment = 0;
  int happiness = 0;
};
PolicyBonus BonusForAdopting(const Policy& policy);

class PolicySystemContainer final : public SystemContainer<IPolicySystem> {
  Shared<IPolicySystem> CreateNewSystem() override;
};

class FactionPolicySystemContainer final : public SystemContainer<IFactionPolicySystem> {
  Shared<IFactionPolicySystem> CreateNewSystem() override;
};

}  // namespace Kolvane
