/*
 * Applies the effect of a researched Stability technology: `ApplyEffect` picks a case by node id
 * and changes shared game data, with small helpers for the effects that take more than one
 * statement. The switches to true can be repeated without a difference, but counters, rewards and
 * build times are changed relative to their present value. Applying the same id twice therefore
 * adds up, so a caller must do it once per purchase.
 */
#include "construction/api/building_data.h"
#include "construction/api/construction.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/happiness_data.h"
#include "core/api/sacrifice_data.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_modifiers.h"
#include "factions/api/policy_data.h"
#include "military/api/military_data.h"
#include "platform/base/numbers.h"
#include "research/api/research_data.h"
#include "research/research_trees.h"
#include "research/skill_graph.h"

namespace Kolvane {
namespace {

// One step only, however far behind the capital is.
void RaiseCapitalTowards(int level) {
  if (GetData<BuildingData>().capitalLevel < level) GetSystem<IUpgradeCapital>().UpgradeCapital();
  // The slot is granted even when the capital already stands at the level and no upgrade takes
  // place.
  ++GetData<PolicyDataClass>().availablePolicySlots;
}

void LearnAgronomy(BuildingData& building) {
  building.Agronomy = true;
  // Scales the stored times in place: 100 seconds become 70.
  for (int& seconds : building.russetBuildTime.at(ToInt(BuildingFamily::Farm))) seconds = ToInt(seconds * 0.7);
}

void SweetenAlly() {
  const Factions ally = DataReference::PlayerAlignment();
  // When there is no ally of this kind, the technology has no effect.
  if (!Extension_Methods::OriginalNonPlayerFactions(ally)) return;
  GetSystem<IManageFactionModifiers>().AddModifier(
      ally, Modifier_Class("New Diplomacy", ModifierImages::Allied, {FactionModifierEffects::SaltinessGain}, {-1.0}));
}

void SlowRevolts() {
  FactionTable().ForEachNonRussetOriginalFaction([](Factions, FactionData& faction) { --faction.RevoltProgressGain; });
}

}  // namespace

// Ids that share a case each bring the full effect, so 2 and 9 together raise `tapReward` by 20.
// An id without a case changes nothing.
void Stability_Tree::ApplyEffect(int id) {
  auto& building = GetData<BuildingData>();
  auto& world = GetData<WorldData>();
  // clang-format off
  switch (id) {
    case 1: building.devCap += 4; break;
    case 2: case 9: world.tapReward += 10; break;
    case 3: case 7: case 15: building.AddExtraBuilder(); break;
    case 4: case 12: world.tapQuota -= 1; break;
    case 5: building.clearJunglesAllowed = true; break;
    case 6: RaiseCapitalTowards(1); break;
    case 8: LearnAgronomy(building); break;
    case 10: SweetenAlly(); break;
    case 11: building.devCap += 5; break;
    case 13: world.tapReward += 25; GetData<MilitaryData>().InfTrainCost += 1; break;
    case 14: RaiseCapitalTowards(2); break;
    case 16: GetData<SacrificeData>().defaultCommitTime -= 180; break;
    case 17: SlowRevolts(); break;
    case 18: GetData<HappinessData>().theEmpire = true; break;
    case 19: building.adminAllowed = true; break;
    case 20: building.manuAllowed = true; break;
    case 21: RaiseCapitalTowards(3); GetData<ResearchData>().sResearchFinished = true; break;
    case 22: building.clearBlightAllowed = true; break;
    case 23: building.exploitationAllowed = true; break;
    case 24: FactionOf(Factions::Russet).blightGainModifier -= 1000; break;
    // The one node that is bought repeatedly, so here adding up is the point: three purchases give
    // three more `devCap`.
    case kRepeatableNodeId: building.devCap += 1; break;
  }
  // clang-format on
}

}  // namespace Kolvane
