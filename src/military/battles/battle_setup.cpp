/*
 * Builds the record of a battle before it starts. ConstructBattleClass copies both armies and the
 * two locations into a new record, then CalculateAndSetTroopValues fills in attack power, health
 * and pace from the factions and the ground. The health percentages stay in the record, because
 * casualties are later worked out with the same figures.
 */
#include "military/battles/battle_setup.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "military/api/military_data.h"
#include "military/military_value_store.h"

namespace Kolvane {
namespace {

Battle_Class::TroopValues ValuesOf(const ArmyClass& army, const TroopPercentages& attack,
                                   const TroopPercentages& health) {
  const IStoreMilitaryValues& store = GetProcessor<IStoreMilitaryValues>();
  Battle_Class::TroopValues values;
  values.AP = store.CalculateAP(army, attack);
  values.HP = store.CalculateHP(army, health);
  values.TroopCount = army.TotalTroopCount();
  return values;
}

float SingleSum(const Hex_Info& province, HexModifierEffects effect) {
  float sum = 0;
  // Amounts are narrowed to single precision before they are added. With no such effect on the
  // province the sum is 0, which leaves the battle rate unchanged.
  for (double amount : province.AmountsOf(effect)) sum += static_cast<float>(amount);
  return sum;
}

// Ground that cannot be settled or built on also slows a battle down.
float BattleRateOn(const Hex_Info& province, float baseRate) {
  // A base rate of 2 seconds with sums of 1 and 0.5 gives (2 + 1) * 1.5 = 4.5 seconds per step of
  // the fight.
  return (baseRate + SingleSum(province, HexModifierEffects::NoColonize)) *
         (1 + SingleSum(province, HexModifierEffects::NoBuild));
}

}  // namespace

Shared<Battle_Class> BattleSetupSystem::ConstructBattleClass(Hex_Info& BattleLocation, Hex_Info& AggressorLocation,
                                                             Factions Aggressor, ArmyClass& AggressorArmy) {
  const auto battle = MakeShared<Battle_Class>();
  battle->Location = Extension_Methods::ReturnHexCoordinateForm(BattleLocation);
  battle->aggressorLocation = Extension_Methods::ReturnHexCoordinateForm(AggressorLocation);
  battle->looting = GetData<MilitaryData>().looting;
  // This marks the caller's army too, and comes before the cloning so that the record carries the
  // faction. Fighting with copies keeps casualties away from the provinces' armies until the
  // outcome is applied.
  AggressorArmy.Faction = Aggressor;
  *battle->attackerTroops = AggressorArmy.Clone();
  *battle->defenderTroops = BattleLocation.army()->Clone();
  battle->defenderTroops->Faction = BattleLocation.occupation();
  return CalculateAndSetTroopValues(BattleLocation, battle);
}

Shared<Battle_Class> BattleSetupSystem::CalculateAndSetTroopValues(Hex_Info& BattleLocation,
                                                                   Shared<Battle_Class> ClassToChange) {
  using enum BattleSide;
  Battle_Class& battle = *ClassToChange;
  const MilitaryData& military = GetData<MilitaryData>();
  const FactionData& attacker = FactionOf(battle.attackerTroops->Faction);
  const FactionData& defender = FactionOf(BattleLocation.occupation());
  // The health percentages come first, since the ValuesOf calls below need them.
  battle.attackerHealthPercentValues = HealthPercentages(attacker, BattleLocation, Attacker);
  battle.defenderHealthPercentValues = HealthPercentages(defender, BattleLocation, Defender);
  battle.attackerValues =
      ValuesOf(*battle.attackerTroops, AttackPercentages(attacker, BattleLocation, military, Attacker),
               battle.attackerHealthPercentValues);
  battle.defenderValues =
      ValuesOf(*battle.defenderTroops, AttackPercentages(defender, BattleLocation, military, Defender),
               battle.defenderHealthPercentValues);
  // Starting and present HP are set together, so recalculating a battle already under way wipes
  // out the damage done so far.
  battle.aStartHP = battle.attackerValues.HP;
  battle.dStartHP = battle.defenderValues.HP;
  battle.battleRate = BattleRateOn(BattleLocation, military.baseBattleRate);
  return ClassToChange;
}

Shared<Battle_Class> BattleSetupSystem::CalculateAndSetTroopValues(Shared<Battle_Class> ClassToChange) {
  return CalculateAndSetTroopValues(ProvinceAt(*ClassToChange), ClassToChange);
}

}  // namespace Kolvane
