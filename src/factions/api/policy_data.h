/*
 * Defines the identifiers of the policies and the saved record of what the player has adopted, may
 * choose from and has room for.
 */
#pragma once

#include <vector>

#include "core/api/data_returnable.h"
#include "platform/base/enums.h"
#include "platform/serialization/record.h"

namespace Kolvane {

// The identifiers that the catalogue's entries carry and that GetPolicy looks up.
KOLVANE_ENUM(PolicyNames, PublicHearings, FeudalSociety, Daimyo, BoldyGo, WitchcraftHunts, BigStick, BanWarCrimes,
             Mercenaries, SoilTariffs, FarmlandTaxes, LegalUnionization, ProxyWars, ForeignAid, ChurchState,
             MilitaryIndustrialComplex, AristocraticJudges, PublicWasteDisposal, StandardizedTesting, Garrisons,
             IncreasedAutonomy, StratifiedNutrients, SpheresOfInfluence, ConstructionSubsidies, DeepState,
             PowerProjection, AgricultureMinistries, JudicialBranch, Patronage, PreciseRecordPolicy, MandatoryService,
             TuberosumBellum, FryHealthGuidelines, BatterInspection, LazzeFareFrying, MandatoryFrying,
             TechnologyTransfer);

// The player's policies in the campaign save.
struct PolicyDataClass : IDataReturnable {
  // Its length alone sets the next price: 4 points with none adopted, 8 with one, 16 with three.
  std::vector<PolicyNames> UnlockedPolicies;  // in order of adoption
  std::vector<PolicyNames> PoliciesToCurrentlyChooseFrom;
  // This and the next value are what a fresh campaign starts with.
  int availablePolicySlots = 1;
  int policyChoices = 3;

  // In stability points.
  int NextPolicyCost() const { return 4 * static_cast<int>(UnlockedPolicies.size()) + 4; }

  // Defined by the field list in policy_data.cpp, where a new field has to be added too if it is
  // to be saved.
  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
