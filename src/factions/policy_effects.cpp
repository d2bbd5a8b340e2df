/*
 * Turns an adopted policy into changes to the game's shared data records. The player's policies
 * are tried against five group functions in turn until one answers true; computer factions go
 * through a single switch with effects of its own. Numbers changed here are added to what is
 * already there, so applying the same policy twice counts twice. Nothing here checks whether a
 * policy may be adopted or notes that it was.
 */
#include "factions/policy_effects.h"

#include "ai/api/intatergence_data.h"
#include "construction/api/building_data.h"
#include "core/api/happiness_data.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "military/api/military_data.h"
#include "notifications/api/event_effects.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

using Effect = FactionModifierEffects;
using enum PolicyNames;

// Both figures are fractions added to the faction's running bonus, so 0.15 is fifteen percentage
// points and a negative figure takes away. Russet's totals also carry the rivalry bonus, so they
// must be added to and not overwritten.
void AddTroopBonus(Factions faction, double attack, double health) {
  GetData<FactionOverarchingData>().addAllAttack(faction, attack);
  GetData<FactionOverarchingData>().addAllHealth(faction, health);
}

void SlowAllRevolts() {
  // RevoltProgressGain is what a revolt gains each time the rebel check's roll succeeds, up to an
  // outbreak at 100. Going from 4 to 3 raises the successes needed from 25 to 34. With
  // AristocraticJudges and IncreasedAutonomy both adopted, the gain drops by two.
  for (Factions faction : kOriginalComputerFactions) --FactionOf(faction).RevoltProgressGain;
}

// The player's policies, by what they chiefly govern. Each answers whether the policy is one of its own.

bool ApplySocialPolicy(PolicyNames policy) {
  HappinessData& happiness = GetData<HappinessData>();
  switch (policy) {
    case PublicHearings:
      ++happiness.happinessRegenValue;
      AddSacrificePercentage(0.1);
      return true;
    case FeudalSociety:
      AddPlayerModifier("Feudal Society", ModifierImages::RedIcon, {{Effect::Sacrifice, -0.2}, {Effect::DieBonus, -1}});
      return true;
    case WitchcraftHunts:
      AddPlayerModifier("Witch Hunts", ModifierImages::Chains,
                        {{Effect::Sacrifice, -0.05}, {Effect::InfantryAP, 0.08}});
      return true;
    case ChurchState:
      --happiness.happinessRegenValue;
      AddSacrificePercentage(-0.2);
      return true;
    case AristocraticJudges:
      AddHappinessLimit(-3);
      SlowAllRevolts();
      return true;
    case PublicWasteDisposal:
      AddHappinessLimit(6);
      return true;
    case StratifiedNutrients:
      AddTroopBonus(Factions::Russet, -0.15, -0.15);
      AddSacrificePercentage(-0.15);
      return true;
    case DeepState:
      ++happiness.happinessRegenValue;
      for (Factions faction : kOriginalComputerFactions) ++FactionOf(faction).SaltGain;
      return true;
    default:
      // Sends ApplyPlayerPolicy on to the next group. A case that applied its effect and then
      // answered false would be logged as having none.
      return false;
  }
}

bool ApplyEconomicPolicy(PolicyNames policy) {
  BuildingData& building = GetData<BuildingData>();
  switch (policy) {
    case SoilTariffs:
      building.devReduction += 0.1;
      return true;
    case FarmlandTaxes:
      building.FarmAddition += 35;
      AddHappinessLimit(-12);
      return true;
    case LegalUnionization:
      // The farm changes share one total: FarmlandTaxes at 35 and this at -5 leave FarmAddition 30
      // higher. AgricultureMinistries and MilitaryIndustrialComplex write to it too.
      building.FarmAddition -= 5;
      AddHappinessLimit(10);
      return true;
    case StandardizedTesting:
      building.researchTimeAddition -= 10;
      return true;
    case ConstructionSubsidies:
      building.AddExtraBuilder();
      AddPlayerModifier("Construction Subsidies", ModifierImages::Builder, {{Effect::Sacrifice, 0.25}});
      return true;
    case AgricultureMinistries:
      building.FarmAddition += 10;
      return true;
    case JudicialBranch:
      building.courtHouseAllowed = true;
      return true;
    case PreciseRecordPolicy:
      --GetData<WorldData>().tapQuota;
      return true;
    default:
      return false;
  }
}

bool ApplyMilitaryPolicy(PolicyNames policy) {
  switch (policy) {
    case Daimyo:
    case Mercenaries:
      // A fraction in the same total as the rivalry bonus: 0.1 equals what 20 rivalry points give.
      // Each of the two policies adds its own, so both together give 0.2.
      GetData<MilitaryData>().forceLimitPercentBonus += 0.1;
      return true;
    case BanWarCrimes:
      ++GetData<HappinessData>().happinessRegenValue;
      AddTroopBonus(Factions::Russet, -0.1, 0);
      return true;
    case ProxyWars:
      ++GetData<HappinessData>().aggressiveExpansionLoss;
      return true;
    case MilitaryIndustrialComplex:
      AddTroopBonus(Factions::Russet, 0.15, 0.15);
      GetData<BuildingData>().FarmAddition -= 5;
      return true;
    case Garrisons:
      AddPlayerModifier("Garrisons", ModifierImages::HP, {{Effect::AllHP, 0.08}});
      return true;
    case IncreasedAutonomy:
      AddForceLimit(-200);
      SlowAllRevolts();
      return true;
    case MandatoryService:
      AddForceLimit(150);
      return true;
    case TuberosumBellum:
      AddTroopBonus(Factions::Russet, 0.1, 0.05);
      return true;
    default:
      return false;
  }
}

bool ApplyFryingPolicy(PolicyNames policy) {
  MilitaryData& military = GetData<MilitaryData>();
  switch (policy) {
    case FryHealthGuidelines:
      --military.fryHappinessLoss;
      military.fryTatoCost += 30;
      return true;
    case BatterInspection:
      military.fryProbability += 8;
      return true;
    case LazzeFareFrying:
      military.fryTatoCost -= 3;
      return true;
    case MandatoryFrying:
      military.fryProbability += 20;
      // FryHealthGuidelines takes one off the same loss, so with both adopted this part evens out,
      // while the 20 added to fryProbability stays.
      ++military.fryHappinessLoss;
      return true;
    default:
      return false;
  }
}

bool ApplyForeignPolicy(PolicyNames policy) {
  IntatergenceData& spies = GetData<IntatergenceData>();
  switch (policy) {
    case BoldyGo:
      spies.timeModifier[SpyMission::kExploration] -= 0.4;
      return true;
    case BigStick:
      // The target is settled at the moment of adoption: the rival if there is one, otherwise
      // Purple. Choosing a rival afterwards does not run this again.
      AddFactionModifier(PlayerHasRival() ? PlayerRival() : Factions::Purple, "Big Stick Diplomacy",
                         ModifierImages::Chains, {{Effect::SaltinessGain, -1}});
      return true;
    case ForeignAid:
      AddFactionModifier(PlayerAlignment(), "Foreign Aid", ModifierImages::Empathy, {{Effect::SaltinessGain, -1}});
      return true;
    case SpheresOfInfluence:
      spies.timeModifier[SpyMission::kDiplomatic] -= 0.3;
      return true;
    case PowerProjection:
      AddRivalry(50);
      return true;
    case Patronage:
      GetData<WorldData>().tapReward += 15;
      // Lowers the same entry as SpheresOfInfluence; the two together take off 0.4.
      spies.timeModifier[SpyMission::kDiplomatic] -= 0.1;
      return true;
    case TechnologyTransfer:
      ++spies.diplomacyChanceIncrease;
      return true;
    default:
      return false;
  }
}

}  // namespace

void ApplyPlayerPolicy(PolicyNames policy) {
  Log::Info("Applying policy effect: {0}", policy);
  // The chain stops at the first group that answers true, so a policy needs its case in one group
  // only: a second case in a later group would never run.
  const bool applied = ApplySocialPolicy(policy) || ApplyEconomicPolicy(policy) || ApplyMilitaryPolicy(policy) ||
                       ApplyFryingPolicy(policy) || ApplyForeignPolicy(policy);
  if (!applied) Log::Error("There was no policy effect for: {0}", policy);
}

// The same policy can do different things for the two sides: MandatoryService gives the player 150
// force limit, but a computer faction 10 trainAmount and 1000 potatoes. A change to one switch
// therefore does not carry over to the other.
void ApplyComputerPolicy(Factions faction, PolicyNames policy) {
  FactionData& record = FactionOf(faction);
  switch (policy) {
    case FeudalSociety:
      record.Potatoes += 7000;
      return AddFactionModifier(faction, "Feudal Society", ModifierImages::RedIcon, {{Effect::DieBonus, -1}});
    case Daimyo:
    case MandatoryService:
      record.trainAmount += 10;
      record.Potatoes += 1000;
      return;
    case BoldyGo:
      ++record.Colonists;
      return;
    case WitchcraftHunts:
      record.BuildingCount.Farms += 3;
      return AddFactionModifier(faction, "Witch Hunts", ModifierImages::Chains, {{Effect::InfantryAP, 0.08}});
    case BanWarCrimes:
      record.Potatoes += 500;
      record.SetResearchLevel(record.researchLevel + 6);
      return AddTroopBonus(faction, -0.1, 0);
    case Mercenaries:
      record.trainAmount += 20;
      return;
    case SoilTariffs:
    case AgricultureMinistries:
    case Patronage:
      record.BuildingCount.Farms += 5;
      return;
    case FarmlandTaxes:
      record.Potatoes += 3000;
      return;
    case MilitaryIndustrialComplex:
      record.Potatoes -= 1000;
      return AddTroopBonus(faction, 0.15, 0.15);
    case StandardizedTesting:
      return record.SetResearchLevel(record.researchLevel + 6);
    case Garrisons:
      return AddFactionModifier(faction, "Garrisons", ModifierImages::HP, {{Effect::AllHP, 0.08}});
    case StratifiedNutrients:
      record.BuildingCount.Farms += 12;
      return AddTroopBonus(faction, -0.15, -0.15);
    case ConstructionSubsidies:
      ++record.Builders;
      return;
    case TuberosumBellum:
      return AddTroopBonus(faction, 0.1, 0.05);
    default:
      // Policies without a case of their own, such as PublicHearings or ProxyWars, land here, so a
      // computer faction gains something from them as well. One that should give something else
      // needs a case above.
      record.Potatoes += 2000;
      return record.SetResearchLevel(record.researchLevel + 3);
  }
}

}  // namespace Kolvane
