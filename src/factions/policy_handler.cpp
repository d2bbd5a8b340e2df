/*
 * Lets the player and the computer factions adopt policies. The player's handler draws offers from
 * the catalogue into PolicyDataClass. ChoosePolicy checks slot and cost, then Adopt applies the
 * effect, hands out the bonus, takes the payment, redraws the offers and may prompt a leader's
 * reply. Computer factions draw from their own or their alignment's policies without slot or cost,
 * and their choice is not recorded in PolicyDataClass.
 */
#include "factions/policy_handler.h"

#include "core/api/extension_methods.h"
#include "core/api/game_saver.h"
#include "core/api/processors.h"
#include "factions/api/faction_data.h"
#include "factions/api/relations.h"
#include "factions/policy_catalogue.h"
#include "factions/policy_effects.h"
#include "factions/policy_replies.h"
#include "map/api/hex_gen.h"
#include "map/api/map_list.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notify.h"
#include "online/api/achievements.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "research/api/research.h"

namespace Kolvane {
namespace {

// Null when none of the catalogue qualifies.
const Policy* DrawPolicy(const std::function<bool(const Policy&)>& qualifies) {
  // Holds pointers into the catalogue, not copies, so the one picked stays usable after this list
  // is gone.
  std::vector<const Policy*> candidates;
  for (const Policy& policy : GetProcessor<IStorePolicies>().PolicyPool()) {
    if (qualifies(policy)) candidates.push_back(&policy);
  }
  return candidates.empty() ? nullptr : Random::Pick(candidates);
}

// To whom most of the player's provinces are loyal.
Factions LoyaltyFaction() { return GetProcessor<ICountLoyalty>().largestLoyalty(LandOf(Factions::Russet), false); }

// One of the wanted faction's if it has any left, as Russet and NoFaction never have; otherwise anyone's.
const Policy* DrawOffer(Factions wanted, const std::vector<PolicyNames>& offered) {
  const auto available = [&offered](const Policy& policy) {
    return !Contains(offered, policy.ID) && !Contains(GetData<PolicyDataClass>().UnlockedPolicies, policy.ID);
  };
  const Policy* offer =
      DrawPolicy([&](const Policy& policy) { return policy.PolicyFaction == wanted && available(policy); });
  // The result is null only when each policy is already adopted or offered.
  return offer ? offer : DrawPolicy(available);
}

bool HasFourOfOneFaction(const std::vector<PolicyNames>& adopted) {
  std::array<int, kOriginalComputerFactions.size()> counts{};
  for (PolicyNames id : adopted) {
    // The index fits because the catalogue accepts only original computer factions as owners; at
    // throws for an index outside the array.
    if (++counts.at(ToInt(PolicyOf(id).PolicyFaction)) == 4) return true;
  }
  return false;
}

class PolicyHandler final : public IPolicySystem,
                            public DependsOn<IGameSaver, IResearchMaster, IManagePlayerAlignment, IHexGeneration> {
 public:
  void InitializeService() override {
    // A continued campaign keeps the offers it already holds instead of getting fresh ones.
    if (!IsContinuedCampaign()) RedrawOffers();
  }

  void ChoosePolicy(PolicyNames policyType) override {
    if (CanAdoptPolicy()) Adopt(PolicyOf(policyType));
    // Checked whether or not the adoption went through, so four already held are enough.
    if (HasFourOfOneFaction(GetData<PolicyDataClass>().UnlockedPolicies))
      UnlockAchievement("Perfectly Placed Policies");
  }

  void FindNewPolicies(std::vector<PolicyNames>& listToAddTo, int amountOfPoliciesToFind) override {
    listToAddTo.clear();
    for (int place = 0; place < amountOfPoliciesToFind; ++place) {
      // With three places, loyalty to Red and alignment with Purple, the player gets one Red
      // policy, one Purple and one from anybody, as long as those factions have any left.
      // NoFaction owns no policy, so DrawOffer falls back to its wider draw. If too few policies
      // remain, the list ends up shorter than asked.
      const Factions wanted = place == 0 ? LoyaltyFaction() : place == 1 ? PlayerAlignment() : Factions::NoFaction;
      if (const Policy* offer = DrawOffer(wanted, listToAddTo)) listToAddTo.push_back(offer->ID);
    }
  }

 private:
  void RedrawOffers() {
    PolicyDataClass& data = GetData<PolicyDataClass>();
    FindNewPolicies(data.PoliciesToCurrentlyChooseFrom, data.policyChoices);
  }

  void Adopt(const Policy& policy) {
    ApplyPlayerPolicy(policy.ID);
    const PolicyBonus bonus = BonusForAdopting(policy);
    if (bonus.alignment > 0) AddAlignment(bonus.alignment);
    AddHappiness(bonus.happiness);
    PolicyDataClass& data = GetData<PolicyDataClass>();
    // Read before the slot and the adopted list change, in case the price depends on either.
    const int cost = data.NextPolicyCost();
    --data.availablePolicySlots;
    // Must come before RedrawOffers, which leaves out adopted policies; otherwise this one could
    // be offered again. The policy reference leads into the catalogue, so clearing the offers does
    // not disturb it.
    data.UnlockedPolicies.push_back(policy.ID);
    AddResearchPoints(ResearchTree::Stability, -cost);
    RedrawOffers();
    MaybeReplyTo(policy);
  }
};

class FactionPolicyChoice final : public IFactionPolicySystem {
 public:
  void ChoosePolicy(Factions faction) override {
    if (!Extension_Methods::OriginalNonPlayerFactions(faction)) return;
    const FactionData& record = FactionOf(faction);
    const Policy* policy = DrawPolicy([&](const Policy& candidate) {
      return candidate.PolicyFaction == faction || candidate.PolicyFaction == record.Alignment;
    });
    if (!policy) return;
    Log::Info("{0} adopts the policy {1}.", faction, policy->PolicyName);
    ApplyComputerPolicy(faction, policy->ID);
    if (record.discovered) SpreadRumour(record, *policy);
  }

 private:
  static void SpreadRumour(const FactionData& adopter, const Policy& policy) {
    // The draw admits just these two owners, so two wordings are enough.
    const char* choice = policy.PolicyFaction == adopter.Faction ? " cultivar has chosen their own policy: "
                                                                 : " cultivar has chosen their alignment's policy: ";
    Notify("Rumors say that the " + adopter.FactionName() + choice + policy.PolicyName + ".",
           adopter.FactionName() + " Policy", NotificationImages::SpySuccess);
  }
};

}  // namespace

bool CanAdoptPolicy() {
  const PolicyDataClass& data = GetData<PolicyDataClass>();
  return data.availablePolicySlots >= 1 && GetSystem<IResearchMaster>().sPoints() >= data.NextPolicyCost();
}

// Alignment wins over loyalty. If the ally is also the faction the provinces favour, its policy
// gives 10 alignment and no happiness. Otherwise the favoured faction's policy gives 10 happiness,
// any other gives 5 while the provinces favour Russet, and the rest give 0.
PolicyBonus BonusForAdopting(const Policy& policy) {
  if (policy.PolicyFaction == PlayerAlignment()) return {.alignment = 10};
  const Factions loyalty = LoyaltyFaction();
  return {.happiness = policy.PolicyFaction == loyalty ? 10 : loyalty == Factions::Russet ? 5 : 0};
}

Shared<IPolicySystem> PolicySystemContainer::CreateNewSystem() { return MakeShared<PolicyHandler>(); }

Shared<IFactionPolicySystem> FactionPolicySystemContainer::CreateNewSystem() {
  return MakeShared<FactionPolicyChoice>();
}

}  // namespace Kolvane
