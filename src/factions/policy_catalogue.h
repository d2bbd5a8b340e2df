#pragma once

#include "factions/api/policies.h"

namespace Kolvane {

// The policies of assets/data/policies.toml.
class ActivePolicyCache final : public ProcessorBase, public IStorePolicies {
 public:
  ActivePolicyCache();

  const Policy* GetPolicy(PolicyNames id) const override;
  const std::vector<Policy>& PolicyPool() const override { return storedPolicies_; }

 private:
  std::vector<Policy> storedPolicies_;
};

// Throws when the catalogue has no such policy.
const Policy& PolicyOf(PolicyNames id);

// The effects with real line breaks.
std::string EffectText(const Policy& policy);

}  // namespace Kolvane
