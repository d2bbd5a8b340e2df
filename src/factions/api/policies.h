#pragma once

#include <string>
#include <vector>

#include "core/api/service.h"
#include "factions/api/factions.h"
#include "factions/api/policy_data.h"

namespace Kolvane {

// One entry of the policy catalogue.
struct Policy {
  std::string PolicyName;
  PolicyNames ID{};
  Factions PolicyFaction{};
  std::string PolicyViewableEffects;  // a backslash and an n stand for a line break
  std::string Icon;
};

class IStorePolicies : public IProcessorService {
 public:
  // Null when the catalogue has no such policy.
  virtual const Policy* GetPolicy(PolicyNames id) const = 0;
  virtual const std::vector<Policy>& PolicyPool() const = 0;
};

// The player's policies.
class IPolicySystem : public ISystemService {
 public:
  // Does nothing without a free slot and enough stability points.
  virtual void ChoosePolicy(PolicyNames policyType) = 0;
  // Replaces the list's contents with newly drawn offers.
  virtual void FindNewPolicies(std::vector<PolicyNames>& listToAddTo, int amountOfPoliciesToFind) = 0;
};

// Whether the player has a free slot and enough stability points.
bool CanAdoptPolicy();

// The computer factions' policies.
class IFactionPolicySystem : public ISystemService {
 public:
  virtual void ChoosePolicy(Factions faction) = 0;
};

}  // namespace Kolvane
