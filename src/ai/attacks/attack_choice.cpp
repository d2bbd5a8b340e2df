/*
 * Picks the province that a computer faction attacks next, if it wants a war at all. TargetsOf
 * walks the faction's land and groups the open neighbouring provinces by owner. ChooseAttackTarget
 * then scores each owner with AttackDesire, which adds up grudges, idle time, number of targets
 * and character, and keeps a random province of the best owner that reaches the threshold.
 */
#include "ai/attacks/attack_choice.h"

#include "ai/api/ai_base_values.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/faction_descriptions.h"
#include "factions/api/faction_data.h"
#include "factions/api/relations.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/base/containers.h"
#include "platform/base/dictionary.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

constexpr float DEFAULT_AGGRESSION_REQUIREMENT = 75;
constexpr int RIVAL_ATTACK_DESIRE_BONUS = 50;
constexpr int ALIGNMENT_ATTACK_DESIRE_PENALTY = 50;
constexpr int DEFAULT_SOFT_ATTACK_COOLDOWN = 1;
constexpr float kDesirePerTarget = 2.5f;
constexpr float kDesirePerAggression = 1.5f;
constexpr int kDesirePerIdleDay = 2;
constexpr int kPenaltyPerCooldownDay = 25;
constexpr int kUnbreakableAlignment = 100;

// Takes the first match in the order of FindSurroundingLand, so a province with several open
// neighbours still offers one.
Ref<Hex_Info> FirstTargetNextTo(const Hex_Info& own) {
  for (const Ref<Hex_Info>& province : Extension_Methods::FindSurroundingLand(own)) {
    const bool busy = province->beingAttacked() || province->construction() || province->beingSpied();
    if (!busy && !province->IsUnclaimed() && province->occupation() != own.occupation()) return province;
  }
  return {};
}

// By their owners. Each of the attacker's provinces offers at most one.
Dictionary<Factions, ProvinceList> TargetsOf(Factions attacker) {
  Dictionary<Factions, ProvinceList> targets;
  for (const Ref<Hex_Info>& own : LandOf(attacker)) {
    if (own->occupation() != attacker) {
      Log::Error("Incorrect faction in the faction list!");
    } else if (const Ref<Hex_Info> target = FirstTargetNextTo(*own)) {
      ProvinceList& owners = targets[target->occupation()];
      // Two of the attacker's provinces can border the same target. It is listed once, so that it
      // neither raises the desire twice nor gets a double chance in the pick.
      if (!Contains(owners, target)) owners.push_back(target);
    }
  }
  return targets;
}

bool IsSwornToPlayer(Factions faction) {
  return faction == DataReference::PlayerAlignment() &&
         GetSystem<IManagePlayerAlignment>().AlignmentValue() >= kUnbreakableAlignment;
}

// Idle days are counted from the day after an attack. A counter of 4 gives 3 idle days and +6; a
// counter of 0 gives -1 and a penalty of 25, and -2 gives a penalty of 75. ignoreAttackCooldown
// lifts the penalty but leaves the bonus for waiting.
int Restlessness(const FactionData& record) {
  const int idleDays = record.daysSinceLastAttack - DEFAULT_SOFT_ATTACK_COOLDOWN;
  if (idleDays >= 0) return kDesirePerIdleDay * idleDays;
  return record.ignoreAttackCooldown ? 0 : kPenaltyPerCooldownDay * idleDays;
}

int Grudge(FactionData& record, Factions victim) {
  int grudge = victim == Factions::Russet ? record.saltiness + record.attackRussetBonusProbability : 0;
  if (victim == record.Alignment) grudge -= ALIGNMENT_ATTACK_DESIRE_PENALTY;
  if (victim == record.Rival) grudge += RIVAL_ATTACK_DESIRE_BONUS + record.attackRivalBonusProbability;
  const auto* bonus = Extension_Methods::GetValue(record.AttackFactionsBonusProbability(), victim);
  return bonus ? grudge + bonus->value : grudge;
}

}  // namespace

// A rival with no other grudge gives 50, a counter of 4 days adds 6, three targets add 7.5 and an
// Aggressive of 10 adds 15: 78.5, just over the 75 that ChooseAttackTarget asks for.
float AttackDesire(Factions attacker, Factions victim, int targets) {
  FactionData& record = FactionOf(attacker);
  return static_cast<float>(Grudge(record, victim) + Restlessness(record)) +
         kDesirePerTarget * static_cast<float>(targets) +
         kDesirePerAggression * static_cast<float>(FactionDescriptions().Behaviour(attacker).Aggressive);
}

Ref<Hex_Info> ChooseAttackTarget(Factions attacker) {
  const Dictionary<Factions, ProvinceList> targets = TargetsOf(attacker);
  Ref<Hex_Info> best;
  float bestDesire = 0;
  for (Factions victim : FactionTable().Keys()) {
    const ProvinceList* provinces = targets.Find(victim);
    if (!provinces) continue;
    // A list is made only when a province goes into it, so the pick never meets an empty one.
    const Ref<Hex_Info> candidate = Random::Pick(*provinces);
    if (victim == Factions::Russet && IsSwornToPlayer(attacker)) continue;
    const float desire = AttackDesire(attacker, victim, Count(*provinces));
    Log::Info("{0} desire to attack {1} is {2}", attacker, victim, desire);
    // Exactly 75 is enough. On a tie the owner that comes first in the faction table stays.
    if (desire < DEFAULT_AGGRESSION_REQUIREMENT || desire <= bestDesire) continue;
    best = candidate;
    bestDesire = desire;
  }
  return best;
}

}  // namespace Kolvane
