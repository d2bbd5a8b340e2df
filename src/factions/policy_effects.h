#pragma once

#include "factions/api/factions.h"
#include "factions/api/policy_data.h"

// What adopting a policy does. Nothing here is ever undone. The player's effects are put into words in
// assets/data/policies.toml: change both together.
namespace Kolvane {

void ApplyPlayerPolicy(PolicyNames policy);
void ApplyComputerPolicy(Factions faction, PolicyNames policy);

}  // namespace Kolvane
