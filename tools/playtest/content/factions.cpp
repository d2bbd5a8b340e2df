#include <algorithm>

#include "factions/policy_catalogue.h"
#include "platform/base/log.h"
#include "playtest/content.h"
#include "playtest/registry.h"

namespace Kolvane {
namespace {

// "Perfectly Placed Policies" asks for four of one faction, and a computer faction adopts as many.
constexpr int kLeastPoliciesPerFaction = 4;

void CheckPolicies(Driver&) {
  const ActivePolicyCache catalogue;
  for (PolicyNames id : EnumValues<PolicyNames>()) {
    if (!catalogue.GetPolicy(id)) Log::Error("data/policies.toml lacks the policy {0}.", id);
  }
  for (const Policy& policy : catalogue.PolicyPool()) CheckPicture(policy.Icon, policy.PolicyName);
  for (Factions faction : kOriginalComputerFactions) {
    const auto owned = std::ranges::count(catalogue.PolicyPool(), faction, &Policy::PolicyFaction);
    if (owned < kLeastPoliciesPerFaction) Log::Error("data/policies.toml gives {0} only {1} policies.", faction, owned);
  }
}

const Register<ContentCheck> kPolicies({"factions-policies", CheckPolicies});

}  // namespace
}  // namespace Kolvane
