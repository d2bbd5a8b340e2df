/*
 * Works out what an army is worth in attack and health points on a given province. A value is the
 * sum over infantry, ranged and artillery of troop count, the figure for the army's generation,
 * and one plus a percentage. The percentages join the province's modifiers, the faction's own
 * bonuses and, for attack, the sea research. The overloads that take a faction build these
 * percentages and pass them on to the overloads that take them ready made. StrengthOn fetches the
 * running campaign's data and asks the registered store for both values.
 */
#include "military/military_value_store.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "military/api/military_data.h"
#include "military/ui/war_effects.h"
#include "platform/base/containers.h"

namespace Kolvane {
namespace {

using enum HexModifierEffects;

// One row for each generation, counted from 0, and in it infantry, ranged and artillery in that
// order. Each pair is attack points, then health points, which is the column that CalculateAP and
// CalculateHP pass to Value.
constexpr GenerationTable kGenerationTable = {{
    {{{1, 22}, {2, 14}, {3, 1}}},
    {{{1, 24}, {3, 14}, {4, 2}}},
    {{{1, 26}, {4, 15}, {6, 4}}},
    {{{1, 30}, {5, 17}, {9, 4}}},
    {{{2, 34}, {6, 20}, {10, 5}}},
    {{{3, 36}, {7, 22}, {11, 6}}},
    {{{4, 38}, {9, 25}, {13, 7}}},
    {{{5, 40}, {10, 28}, {15, 7}}},
    {{{5, 40}, {10, 30}, {18, 7}}},
}};

// The province effects on one value of one side.
struct SideEffects {
  // Counts for all three troop types alike, while `byType` adds to one type each.
  HexModifierEffects general;
  std::array<HexModifierEffects, 3> byType;
};

// The three entries must stand in the table's troop order, because Percentages and Value match
// them by index alone.
constexpr SideEffects kAttackerAP{AttackAP, {InfAPAttack, RangeAPAttack, ArtAPAttack}};
constexpr SideEffects kAttackerHP{AttackHP, {InfHPAttack, RangeHPAttack, ArtHPAttack}};
constexpr SideEffects kDefenderAP{DefendAP, {InfAPDefend, RangeAPDefend, ArtAPDefend}};
constexpr SideEffects kDefenderHP{DefendHP, {InfHPDefend, RangeHPDefend, ArtHPDefend}};

// The sea's bonuses go by who holds the province, not by whose army is being valued.
double WithSeaBonuses(double general, Hex_Info& province, const MilitaryData& military, BattleSide side) {
  // Without either research the neighbours need not be searched.
  if (!military.lureOfTheSea && !military.highSeas) return general;
  // On the player's province only the defender can gain, on any other only the attacker.
  const BattleSide favoured = province.IsPlayers() ? BattleSide::Defender : BattleSide::Attacker;
  if (side != favoured) return general;
  // A hex has six neighbours, so fewer than six of land count as coast.
  const bool coastal = Count(Extension_Methods::FindSurroundingLand(province)) < 6;
  if (military.lureOfTheSea && (coastal || province.HasModifier("River"))) general += 0.15;
  // High seas helps landings and hampers inland attacks. With both researches a coastal target
  // gives 0.15 + 0.2 = 0.35, an inland one with a river 0.15 - 0.1 = 0.05, and an inland one
  // without a river -0.1.
  if (military.highSeas && !province.IsPlayers()) general += coastal ? 0.2 : -0.1;
  return general;
}

TroopPercentages Percentages(double general, TroopPercentages ofFaction, Hex_Info& province,
                             const SideEffects& effects) {
  // `ofFaction` is a copy, so it can hold the result. A general 0.1, a faction's 0.05 and a
  // province's 0.2 for infantry add up to 0.35; they are not multiplied together.
  for (int t = 0; t < 3; ++t) ofFaction[t] = general + ofFaction[t] + province.SumOfEffect(effects.byType[t]);
  return ofFaction;
}

double Value(const ArmyClass& army, const TroopPercentages& percentages, int column) {
  double value = 0;
  // At generation 0, ten infantry with 0.5 and five ranged with 0 have 10 * 1 * 1.5 + 5 * 2 * 1 =
  // 25 attack and 10 * 22 * 1.5 + 5 * 14 * 1 = 400 health.
  for (int t = 0; t < 3; ++t) value += army.Item(t) * kGenerationTable.at(army.Gen)[t][column] * (1 + percentages[t]);
  return value;
}

BattleSide SideOf(bool attacker) { return attacker ? BattleSide::Attacker : BattleSide::Defender; }

}  // namespace

TroopPercentages AttackPercentages(const FactionData& faction, Hex_Info& province, const MilitaryData& military,
                                   BattleSide side) {
  const SideEffects& effects = side == BattleSide::Attacker ? kAttackerAP : kDefenderAP;
  // The sea bonus goes into the general part before that is spread, so each troop type receives
  // it.
  const double general = WithSeaBonuses(province.SumOfEffect(effects.general), province, military, side);
  return Percentages(general, {faction.infAP, faction.rangeAP, faction.artAP}, province, effects);
}

TroopPercentages HealthPercentages(const FactionData& faction, Hex_Info& province, BattleSide side) {
  const SideEffects& effects = side == BattleSide::Attacker ? kAttackerHP : kDefenderHP;
  return Percentages(province.SumOfEffect(effects.general), {faction.infHP, faction.rangeHP, faction.artHP}, province,
                     effects);
}

Ref<GameObject> MilitaryValueStore::LargeRadialExplosion(Vec3 position) const { return SetOffLargeExplosion(position); }

const GenerationTable& MilitaryValueStore::genValues() const { return kGenerationTable; }

double MilitaryValueStore::CalculateAP(const ArmyClass& army, const TroopPercentages& percentages) const {
  return Value(army, percentages, 0);
}

double MilitaryValueStore::CalculateHP(const ArmyClass& army, const TroopPercentages& percentages) const {
  return Value(army, percentages, 1);
}

double MilitaryValueStore::CalculateAP(const ArmyClass& army, const FactionData& faction, Hex_Info& province,
                                       const MilitaryData& military, bool attacker) const {
  return CalculateAP(army, AttackPercentages(faction, province, military, SideOf(attacker)));
}

// The military data is unnamed because no research changes health here; the parameter is there to
// match the interface.
double MilitaryValueStore::CalculateHP(const ArmyClass& army, const FactionData& faction, Hex_Info& province,
                                       const MilitaryData&, bool attacker) const {
  return CalculateHP(army, HealthPercentages(faction, province, SideOf(attacker)));
}

ArmyStrength StrengthOn(Hex_Info& province, const ArmyClass& army, Factions faction, BattleSide side) {
  const IStoreMilitaryValues& values = GetProcessor<IStoreMilitaryValues>();
  const MilitaryData& military = GetData<MilitaryData>();
  const bool attacker = side == BattleSide::Attacker;
  return {values.CalculateAP(army, FactionOf(faction), province, military, attacker),
          values.CalculateHP(army, FactionOf(faction), province, military, attacker)};
}

}  // namespace Kolvane
