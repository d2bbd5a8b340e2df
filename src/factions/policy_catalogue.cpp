/*
 * Loads the policies from a TOML file when the cache is constructed, and looks them up by ID.
 * GetPolicy answers null for an unknown ID, while PolicyOf asks the registered store and throws.
 */
#include "factions/policy_catalogue.h"

#include <algorithm>

#include "core/api/extension_methods.h"
#include "platform/base/errors.h"
#include "platform/base/strings.h"
#include "platform/data/data_value.h"

namespace Kolvane {
namespace {

Policy ReadPolicy(const DataValue& entry) {
  entry.AllowOnly({"name", "faction", "effects"});
  const Factions owner = entry["faction"].Enum<Factions>();
  // HasFourOfOneFaction counts policies in an array with one place for each original computer
  // faction, so any other owner has to be refused here.
  if (!Extension_Methods::OriginalNonPlayerFactions(owner)) entry["faction"].Fail("expected Red to Fingerling");
  return {entry["name"].Text(), entry.KeyAsEnum<PolicyNames>(), owner, entry["effects"].Text(),
          "policies/" + entry.key()};
}

}  // namespace

ActivePolicyCache::ActivePolicyCache() {
  for (const DataValue& entry : LoadToml("data/policies.toml").Items()) storedPolicies_.push_back(ReadPolicy(entry));
}

const Policy* ActivePolicyCache::GetPolicy(PolicyNames id) const {
  // The pointer returned leads into storedPolicies_, which is filled only in the constructor, so
  // it stays valid as long as the cache does.
  const auto found = std::ranges::find(storedPolicies_, id, &Policy::ID);
  return found == storedPolicies_.end() ? nullptr : &*found;
}

const Policy& PolicyOf(PolicyNames id) {
  const Policy* policy = GetProcessor<IStorePolicies>().GetPolicy(id);
  if (!policy) throw ArgumentError("The catalogue has no policy " + EnumName(id) + ".");
  return *policy;
}

std::string EffectText(const Policy& policy) { return Replace(policy.PolicyViewableEffects, "\\n", "\n"); }

}  // namespace Kolvane
