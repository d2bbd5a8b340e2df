#include <algorithm>

#include "core/api/data_handler.h"
#include "core/api/processors.h"
#include "factions/api/policies.h"
#include "factions/api/policy_data.h"
#include "platform/base/format.h"
#include "playtest/registry.h"
#include "playtest/script.h"

namespace Kolvane {
namespace {

// The policy, by the name that its card shows, becomes the first of those offered; adopting it is left to taps.
void OfferPolicy(Driver&, const std::string& name) {
  const std::vector<Policy>& pool = GetProcessor<IStorePolicies>().PolicyPool();
  const auto policy = std::ranges::find(pool, name, &Policy::PolicyName);
  if (policy == pool.end()) throw PlayError(Format("No policy is called \"{0}\".", name));
  PolicyDataClass& data = GetData<PolicyDataClass>();
  std::vector<PolicyNames>& offers = data.PoliciesToCurrentlyChooseFrom;
  std::erase(offers, policy->ID);
  offers.insert(offers.begin(), policy->ID);
  if (std::ssize(offers) > data.policyChoices) offers.pop_back();
}

const Register<Step> kOffer({"offer", "POLICY", OfferPolicy});

}  // namespace
}  // namespace Kolvane
