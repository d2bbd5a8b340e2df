/*
 * Registers the policy enum and the player's policy record for saving, each under a fixed name.
 */
#include "factions/api/policy_data.h"

#include "platform/serialization/field_list.h"

namespace Kolvane {

KOLVANE_SAVED_ENUM(PolicyNames, "Kolvane.Policies.PolicyNames")
KOLVANE_FIELDS(PolicyDataClass, "Kolvane.Policies.PolicyDataClass", UnlockedPolicies, PoliciesToCurrentlyChooseFrom,
               availablePolicySlots, policyChoices)

}  // namespace Kolvane
