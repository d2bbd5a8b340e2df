/*
 * Plays a battle out as a timed routine. A round rolls for both sides, lets the higher roller
 * strike first and the other answer if both still stand, and rounds go on until one side's HP is
 * spent. HP and rolls live in the battle record, so a saved fight can be picked up again. Finish
 * then cues the brawlers, has the outcome applied and removes the battle.
 */
#include "military/api/battle_script.h"
#include <algorithm>
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/battles.h"
#include "military/api/brawler.h"
#include "military/ui/war_effects.h"
#include "platform/animation/animator.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

constexpr double kDamagePerPip = 0.05;

int Roll(const ArmyClass& army) { return Random::Range(0, 10) + FactionOf(army.Faction).dieBonus; }

void Trigger(const Ref<Battle_Potato_Script>& brawler, const char* trigger) {
  if (brawler) brawler->animator->SetTrigger(trigger);
}

}  // namespace

void Battle_Script::StartBattleWithInternalBattleInfo() { StartRoutine(Fight()); }

Routine Battle_Script::Fight() {
  // A battle that was saved between its last blow and its end must not strike again; it only waits out its first step.
  const bool decided = !BattleInfo->firstRun && !BothStand();
  const Wait step = Seconds(BattleInfo->battleRate);
  // Clears firstRun, so it has to come after decided is worked out; otherwise a new battle with a
  // side at zero HP would skip its one round.
  Prepare();
  if (decided) {
    co_await step;
  } else {
    do {
      co_await step;
      DieRoll();
      // A tie goes to the defenders.
      const bool attackersFirst = BattleInfo->attackerRoll > BattleInfo->defenderRoll;
      attackersFirst ? AttackerTurn() : DefenderTurn();
      co_await step;
      if (BothStand()) attackersFirst ? DefenderTurn() : AttackerTurn();
    } while (BothStand());
  }
  Finish();
}

void Battle_Script::Prepare() {
  BattleInfo->firstRun = false;
  // Provinces that are already set are kept; otherwise they are looked up from the coordinates in
  // the record.
  if (!attackTarget) attackTarget = ProvinceAt(*BattleInfo->Location);
  if (!attackAggressor) attackAggressor = ProvinceAt(*BattleInfo->aggressorLocation);
  textMover = object().Child(0);
  textMover->SetPosition(attackTarget->object().position());
}

void Battle_Script::DieRoll() {
  BattleInfo->defenderRoll = Roll(*BattleInfo->defenderTroops);
  BattleInfo->attackerRoll = Roll(*BattleInfo->attackerTroops);
}

void Battle_Script::AttackerTurn() { Strike(BattleSide::Attacker); }
void Battle_Script::DefenderTurn() { Strike(BattleSide::Defender); }

void Battle_Script::Strike(BattleSide striker) {
  Battle_Class& battle = *BattleInfo;
  const bool attackers = striker == BattleSide::Attacker;
  const int lead = attackers ? battle.attackerRoll - battle.defenderRoll : battle.defenderRoll - battle.attackerRoll;
  const double power = (attackers ? battle.attackerValues : battle.defenderValues).AP;
  // With 200 AP and rolls of 7 against 3, the lead is 4 and the blow deals 200 * 1.2 = 240. The
  // answering side has a lead of -4, so the same AP deals 160. A lead below -20 would make the
  // damage negative and heal the enemy, hence the floor of zero.
  const int damage = std::max(ToInt(power * (1 + lead * kDamagePerPip)), 0);
  (attackers ? battle.defenderValues : battle.attackerValues).HP -= damage;
  const BattleSide struck = attackers ? BattleSide::Defender : BattleSide::Attacker;
  ShowDamage(*textMover, BrawlerOffset(*attackTarget, struck), struck, damage);
}

bool Battle_Script::BothStand() const { return BattleInfo->attackerValues.HP > 0 && BattleInfo->defenderValues.HP > 0; }

void Battle_Script::Finish() {
  const bool attackersFell = BattleInfo->attackerValues.HP <= 0;
  Trigger(potatoBrawlerd, attackersFell ? "Win" : "Loss");
  if (attackersFell || !BattleInfo->isPartOfSiege) {
    Trigger(potatoBrawlera, attackersFell ? "Loss" : "Win");
  } else if (potatoBrawlera) {
    potatoBrawlera->animator->SetBool("Fighting", false);  // the general stays for the next wave
  }
  for (const Ref<Battle_Potato_Script>& brawler : {potatoBrawlerd, potatoBrawlera}) {
    if (brawler) Destroy(brawler->object().FindChildWithTag("Health Bar"));
  }
  // The outcome reads this script's brawlers and provinces, so the object is destroyed only
  // afterwards.
  GetSystem<IBattleOutcome>().ApplyBattleOutcome(*this);
  object().Destroy();
}

}  // namespace Kolvane
