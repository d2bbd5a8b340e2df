/*
 * Scans all land for the best free province to farm and the best one to attack, and keeps both
 * together with the capital's army size at that moment. Survey has to run first, since Land and
 * Reached answer from what it stored. Progress is not recorded: each call of Reached reads the
 * present state of the map, so a goal that held once can stop holding.
 */
#include "tutorial/practice_ground.h"

#include <utility>

#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "core/api/service.h"
#include "factions/api/faction_data.h"
#include "factions/api/happiness.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/player_targets.h"

namespace Kolvane {
namespace {

bool IsFree(const Hex_Info& land) {
  return land.KnownOnMap() && !land.capital() && !land.city() && !land.construction() && !land.beingAttacked() &&
         !land.beingSpied();
}

bool CanBeFarmed(const Hex_Info& land) {
  const auto& means = GetData<BuildingData>();
  return land.IsPlayers() && land.building() == 0 && land.ModifierCanBuild() && means.builders > 0 &&
         means.FreeDevelopment() > 0;
}

bool CanBeAttacked(const Hex_Info& land) {
  return !land.IsPlayers() && GetSystem<IPlayerTargets>().IsAvailableTarget(land) &&
         FactionOf(land.occupation()).PlayerAllowedToAttack() &&
         GetSystem<IHappinessEffects>().HappinessAllowsAttacking();
}

double FarmingWorth(const Hex_Info& land) {
  return land.SumOfEffect(HexModifierEffects::FarmGain) - land.SumOfEffect(HexModifierEffects::BuildTime);
}

// Where a farm yields most, as its harvest counts it, and of those the one that is built soonest.
bool IsBetterSoil(const Hex_Info& land, const Hex_Info& than) {
  using enum HexModifierEffects;
  // The pair compares farm gain first and build time only on a tie, negated so that the lower sum
  // wins.
  const auto soil = [](const Hex_Info& of) {
    return std::pair(of.WholeSumOfEffect(FarmGain), -of.SumOfEffect(BuildTime));
  };
  return soil(land) > soil(than);
}

// Practice should offend nobody, and a landmark's story would be lost while the tutorial runs.
bool IsBetterToConquer(const Hex_Info& land, const Hex_Info& than) {
  // An unclaimed province with a farming worth of 5 scores 1005 and beats an owned one with 40,
  // but with a monument it falls to -995, below both.
  const auto worth = [](const Hex_Info& of) {
    return FarmingWorth(of) + (of.IsUnclaimed() ? 1000 : 0) - (of.monument() ? 2000 : 0);
  };
  return worth(land) > worth(than);
}

Ref<Hex_Info> Best(bool (*fits)(const Hex_Info&), bool (*isBetter)(const Hex_Info&, const Hex_Info&)) {
  Ref<Hex_Info> best;
  // Both comparisons are strict, so the first of equals stays; with no fitting land the result is
  // empty.
  for (const Ref<Hex_Info>& land : AllLand()) {
    if (IsFree(*land) && fits(*land) && (!best || isBetter(*land, *best))) best = land;
  }
  return best;
}

}  // namespace

void PracticeGround::Survey() {
  field_ = Best(CanBeFarmed, IsBetterSoil);
  neighbour_ = Best(CanBeAttacked, IsBetterToConquer);
  troopsAtFirst_ = CapitalProvince().armySize();
}

Ref<Hex_Info> PracticeGround::Land(StageLand land) const {
  if (land == StageLand::Capital) return CapitalProvince();
  return land == StageLand::Field ? field_ : neighbour_;
}

bool PracticeGround::Reached(StageGoal goal) const {
  switch (goal) {
    case StageGoal::FieldOrdered:
      return field_ && field_->construction();
    case StageGoal::ArmyGrown:
      return CapitalProvince().armySize() > troopsAtFirst_;
    case StageGoal::BattleBegun:
      return neighbour_ && neighbour_->beingAttacked();
    case StageGoal::BattleOver:
      // This also holds before an attack has begun, or without a neighbour, so it means an ended
      // battle only after BattleBegun was seen.
      return !Reached(StageGoal::BattleBegun);
    case StageGoal::NeighbourTaken:
      return neighbour_ && neighbour_->IsPlayers();
    case StageGoal::Never:
      break;
  }
  return false;
}

}  // namespace Kolvane
