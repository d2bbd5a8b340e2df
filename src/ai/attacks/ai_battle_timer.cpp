/*
 * Settles a timed battle between two computer factions once its countdown ends. FinishTimer first
 * checks that the defender still holds the province; Fight then turns troops, bonuses and potatoes
 * into points and makes one weighted draw. The result sets the figures' animations and, on a win,
 * hands over the province. Abort clears the battle away without a result.
 */
#include "ai/attacks/ai_battle_timer.h"

#include "capital/api/victory_points.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/brawler.h"
#include "platform/animation/animator.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/scene/game_object.h"
#include "special_events/api/special_event.h"

namespace Kolvane {
namespace {

constexpr int kPotatoesPerDefenderPoint = 3;
constexpr int kMostPointsFromPotatoes = 100000;
constexpr double kSharePerDieBonus = 0.08;
constexpr double kVictoryPointsPerPoint = 0.015;

// The flat bonuses join the base before dieBonus scales it, so a base of 200 with a dieBonus of 2
// becomes 200 + 32 = 232.
int WithBonuses(float points, const FactionData& side) {
  const int base = ToInt(side.infAP + side.infHP + side.rangeAP + side.rangeHP + side.artAP + side.artHP + points);
  return base + ToInt(side.dieBonus * kSharePerDieBonus * base);
}

void ScoreKills(FactionData& side, int points) {
  VictoryPointsClass& score = *side.VictoryPoints;
  score.SetKilledTroopsPoints(score.KilledTroopsPoints() + ToInt(points * kVictoryPointsPerPoint));
}

// Tells whether the attacker won.
bool Fight(const AIBattleClass& battle, const Hex_Info& province) {
  FactionData& attacker = FactionOf(battle.attackingFaction);
  FactionData& defender = FactionOf(battle.defendingFaction);
  // 900 potatoes count as 300 points, and a debt counts as none.
  const int militia = Clamp(defender.Potatoes / kPotatoesPerDefenderPoint, 0, kMostPointsFromPotatoes);
  const int attack = WithBonuses(battle.AttackerPoints, attacker);
  // The garrison is counted now, at the end of the battle, while the attacker's points were fixed
  // at its start.
  const int defence = WithBonuses(battle.DefenderPoints + static_cast<float>(province.armySize() + militia), defender);
  ScoreKills(attacker, attack);
  ScoreKills(defender, defence);
  // The upper bound is left out: 300 against 100 draws from 0 to 399, and the attacker wins on 0
  // to 300. With no points on either side the draw is 0 and the attacker wins.
  return attack >= (attack + defence < 1 ? 0 : Random::Range(0, attack + defence));
}

}  // namespace

Ref<Hex_Info> AIvAI_Timer::Battlefield() const {
  return GetSystem<IMapList>().ReturnCoordObject(*TimeLeft()->Location);
}

void AIvAI_Timer::FinishTimer() {
  const AIBattleClass& battle = *TimeLeft();
  const Ref<Hex_Info> province = Battlefield();
  // A siege next door can take the province while the two are at it.
  if (!province || province->occupation() != battle.defendingFaction) return Abort();
  province->SetBeingAttacked(false);

  const bool taken = Fight(battle, *province);
  attackerPotato->animator->SetTrigger(taken ? "Win" : "Loss");
  defenderPotato->animator->SetTrigger(taken ? "Loss" : "Win");
  if (!taken) return;
  province->FactionChange(battle.attackingFaction);
  AwardMagnaPoints(battle.attackingFaction, battle.defendingFaction);
}

void AIvAI_Timer::Abort() {
  if (const Ref<Hex_Info> province = Battlefield()) province->SetBeingAttacked(false);
  // The attacker's figure needs no call of its own, because the timer sits on it and goes with it.
  if (defenderPotato) defenderPotato->destroyIt();
  object().Destroy();
}

}  // namespace Kolvane
