#include <algorithm>
#include "capital/api/sacrifice.h"
#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "factions/api/happiness.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/battles.h"
#include "military/api/missiles.h"
#include "military/api/player_targets.h"
#include "military/api/raids.h"
#include "military/api/sieges.h"
#include "military/api/training.h"
#include "military/military_value_store.h"
#include "playtest/player.h"
#include "playtest/registry.h"

namespace Kolvane {
namespace {

// These call the services under the conditions that the menus set. They judge a garrison as a scout's report would.

// A winner loses about one part in `odds` of the army.
constexpr double kOddsForAttack = 4;
constexpr double kOddsForSiege = 12;
constexpr int kHappinessForWar = 55;

// Blows never weaken, so the side with the greater product of attack and health wins.
double Might(Hex_Info& province, const ArmyClass& army, Factions faction, BattleSide side) {
  const ArmyStrength strength = StrengthOn(province, army, faction, side);
  return strength.attack * strength.health;
}

int SparePotatoes() { return DataReference::PlayerPotatoCount() - 3 * GetSystem<ISacrifice>().PotatoSacrifice() - 200; }

bool IsRaided() { return !GetSystem<IRaidHandler>().currentRaidPositionList().empty(); }

// Ranged troops give the most for their place in the army; one in four is infantry, to take the first wounds.
void Train(Driver&) {
  IManageTraining& training = GetSystem<IManageTraining>();
  const ArmyClass& army = *CapitalProvince().army();
  int budget = IsRaided() ? SparePotatoes() : SparePotatoes() / 4;
  for (int room = training.ForceLimit() - training.CurrentTroopCount(); room >= 10; room -= 10) {
    const TroopType type = army.Infantry() * 3 < army.Ranged() ? TroopType::Infantry : TroopType::Ranged;
    budget -= training.TrainCost(type, 10);
    if (budget < 0) return;
    training.TrainTroops(type, 10);
  }
}

// The capital first. Another province is given up when the army would be beaten there.
void Defend(Driver&) {
  const IRaidHandler& raids = GetSystem<IRaidHandler>();
  const ArmyClass& army = *CapitalProvince().army();
  const Ref<RaidContainer> atTheGates = raids.GetActiveRaid(CapitalProvince());
  for (const Hex_Coordinate& place : raids.currentRaidPositionList()) {
    const Ref<RaidContainer> raid = raids.GetActiveRaid(place);
    if (army.TotalTroopCount() == 0 || !raid || !raid->raidTarget->IsPlayers() || (atTheGates && raid != atTheGates))
      continue;
    const Battle_Class::TroopValues& raiders = raid->BattleInfo()->attackerValues;
    const bool winnable =
        Might(*raid->raidTarget, army, Factions::Russet, BattleSide::Defender) > 1.2 * raiders.AP * raiders.HP;
    if (winnable || (atTheGates && raid->TimeLeft()->TotalSeconds() < 15)) raid->ConfrontRaid();
  }
}

bool MayAttack(const Hex_Info& province) {
  const bool busy = province.construction() || province.beingSpied() || province.beingAttacked();
  const bool ally = !province.IsUnclaimed() && province.occupation() == DataReference::PlayerAlignment();
  return province.KnownOnMap() && !busy && !ally && FactionOf(province.occupation()).PlayerAllowedToAttack();
}

// How much more than the needed odds the army has there; below 1 the province is out of reach.
double Promise(Hex_Info& province, const ArmyClass& army) {
  const double ours = Might(province, army, Factions::Russet, BattleSide::Attacker);
  const double theirs = Might(province, *province.army(), province.occupation(), BattleSide::Defender);
  return ours / (theirs + 1) / (province.city() ? kOddsForSiege : kOddsForAttack);
}

Ref<Hex_Info> BestTarget(const ArmyClass& army) {
  Ref<Hex_Info> best;
  double bestScore = 0;
  for (const Hex_Coordinate& cell : GetSystem<IPlayerTargets>().AvailableTargets()) {
    const Ref<Hex_Info> province = GetSystem<IMapList>().ReturnCoordObject(cell);
    if (!province || !MayAttack(*province)) continue;
    const double promise = Promise(*province, army);
    const bool rival = !province->IsUnclaimed() && province->occupation() == DataReference::PlayerRival();
    const double score = std::min(promise, 5.0) + (province->city() ? 20 : 0) + (rival ? 3 : 0);
    if (promise >= 1 && score > bestScore) std::tie(best, bestScore) = std::pair(province, score);
  }
  return best;
}

// A siege lasts for days, so a quarter of the army stays at home.
void Attack(Driver&) {
  if (IsRaided() || DataReference::Happiness() < kHappinessForWar ||
      !GetSystem<IHappinessEffects>().HappinessAllowsAttacking())
    return;
  if (GetSystem<IManageTraining>().CurrentTroopCount() > CapitalProvince().armySize()) return;
  ArmyClass force = CapitalProvince().army()->Clone();
  force.Remove({force.inf / 4, force.ranged / 4, force.art / 4});
  const Ref<Hex_Info> target = force.TotalTroopCount() >= 100 ? BestTarget(force) : nullptr;
  if (!target) return;
  if (target->city()) return GetSystem<ISiegeHandler>().CreateNewSiege(*target, force);
  GetSystem<IHandleBattles>().AttemptToStartBattle(
      GetSystem<IBattleSetup>().ConstructBattleClass(*target, CapitalProvince(), force));
}

void Fry(Driver&) {
  for (int tries = 0; tries < 3; ++tries) {
    if (GetData<MilitaryData>().fry && DataReference::Happiness() > 70 && SparePotatoes() > 100)
      GetSystem<IDeepFry>().DoFry();
  }
}

// A city of the rival, far enough from the player's land for the blast to spare it.
Ref<Hex_Info> BombTarget() {
  if (DataReference::PlayerRival() == Factions::NoFaction) return {};
  for (const Ref<Hex_Info>& province : LandOf(DataReference::PlayerRival())) {
    const bool nearUs = GetSystem<IPlayerTargets>().IsAvailableTarget(*province);
    if (province->city() && province->KnownOnMap() && !nearUs && !province->HasModifier("Irradiated")) return province;
  }
  return {};
}

void Bomb(Driver&) {
  MilitaryData& military = GetData<MilitaryData>();
  const Ref<Hex_Info> target = military.advancedWeaponry ? BombTarget() : nullptr;
  if (!target) return;
  if (military.Stock(WeaponryTypes::PotomicBomb) > 0) {
    GetSystem<IManageMissiles>().SetMissileTargetMode(false, WeaponryTypes::PotomicBomb);
    GetSystem<IManageMissiles>().FireMissile(*target);
  } else if (military.WeaponryInQueue.empty() && GetData<BuildingData>().FreeDevelopment() >= 10) {
    GetSystem<IManageNuclearWeaponry>().AddToProduction(WeaponryTypes::PotomicBomb);
  }
}

const Register<Move> kTrain({"military-train", 20, Train});
const Register<Move> kDefend({"military-defend", 5, Defend});
const Register<Move> kAttack({"military-attack", 45, Attack});
const Register<Move> kFry({"military-fry", 60, Fry});
const Register<Move> kBomb({"military-bomb", 60, Bomb});

}  // namespace

}  // namespace Kolvane
