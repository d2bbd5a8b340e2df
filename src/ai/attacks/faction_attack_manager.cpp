/*
 * Starts the computer factions' attacks and keeps their battles with each other. A check lets each
 * faction look for a target; a player's province gets a raid, and another faction's gets a timed
 * battle that ends in AIvAI_Timer. An attack that starts also earns crusade points and sets back
 * daysSinceLastAttack, which the choice of the next target reads. Running battles are saved as
 * records and loaded again when a campaign continues.
 */
#include "ai/attacks/faction_attack_manager.h"

#include <algorithm>

#include "ai/attacks/attack_choice.h"
#include "core/api/all_save_classes.h"
#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/battles.h"
#include "military/api/brawler.h"
#include "military/api/raids.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "special_events/api/special_event.h"

namespace Kolvane {
namespace {

constexpr int kSecondsBetweenChecks = 5;
constexpr int kShortestBattle = 15;
constexpr int kLongestBattle = 29;
constexpr int kExtraSecondsForCity = 330;
constexpr double kShareLeftAtHome = 0.66;

class CheckFactionAttack final : public SecondCheck {
  void DoCheck() override {
    if (DataReference::Sec() % kSecondsBetweenChecks != 0) return;
    FactionTable().ForEachNonRussetActiveFaction(
        [](Factions faction, FactionData&) { GetSystem<IManageFactionAttacking>().FactionAttackIfPossible(faction); });
  }
};

// Raises the counter that FactionAttackIfPossible lowers, so a cooldown wears off by one with each
// run of this check.
class RecentAttackPenaltyReductionCheck final : public MinuteCheck {
  void DoCheck() override {
    FactionTable().ForEachActiveFaction([](Factions, FactionData& record) { ++record.daysSinceLastAttack; });
  }
};

// Returns the first neighbour of the target that the attacker holds with enough troops. With
// leastTroops at 0 even an empty garrison will do.
Ref<Hex_Info> StagingProvince(Factions attacker, const Hex_Info& target, int leastTroops) {
  for (const Ref<Hex_Info>& province : Extension_Methods::FindSurroundingLand(target)) {
    if (province->occupation() == attacker && province->armySize() >= leastTroops) return province;
  }
  return {};
}

// The whole garrison counts in the battle. Those who leave never come back, win or lose.
int MarchOut(ArmyClass& garrison) {
  // The total has to be read before the garrison is cut. A garrison of 100 troops of one type
  // fights with 100 points and keeps 66.
  const int points = garrison.TotalTroopCount();
  for (TroopType type : kTroopTypes) garrison.SetCount(type, ToInt(garrison.Count(type) * kShareLeftAtHome));
  return points;
}

// Returns false before anything has changed, so the caller can skip the points and the cooldown.
bool StartRaid(Factions attacker, Hex_Info& target) {
  const Ref<Hex_Info> origin = StagingProvince(attacker, target, 1);
  if (!origin) {
    Log::Warning("No aggressor with enough troops could be found for the target.");
    return false;
  }
  // The raiders are a copy, so unlike MarchOut this takes no troops out of the garrison itself.
  ArmyClass raiders = origin->army()->Clone();
  const Shared<Battle_Class> battle =
      GetSystem<IBattleSetup>().ConstructBattleClass(target, *origin, attacker, raiders);
  Log::Info("{0} are attacking the Russets!", attacker);
  GetSystem<IRaidHandler>().StartNewRaid(battle);
  return true;
}

}  // namespace

void FactionAttack_Manager::InitializeService() {
  if (IsContinuedCampaign()) LoadTimers(GetData<FactionOverarchingData>().AIBattles);
  StartCheck<RecentAttackPenaltyReductionCheck>();
  StartCheck<CheckFactionAttack>();
  SynchonizeWithDayTimer();
}

void FactionAttack_Manager::FactionAttackIfPossible(Factions attackingFaction) {
  if (const Ref<Hex_Info> target = ChooseAttackTarget(attackingFaction)) {
    FactionAttackIfPossible(attackingFaction, *target);
  }
}

void FactionAttack_Manager::FactionAttackIfPossible(Factions attackingFaction, Hex_Info& target) {
  if (!target.IsPlayers()) {
    StartBattle(attackingFaction, target);
  } else if (!StartRaid(attackingFaction, target)) {
    return;
  }
  AwardCrusadePointsForAttack(attackingFaction);
  int& days = FactionOf(attackingFaction).daysSinceLastAttack;
  // After two or more days of peace the counter restarts at 0. A quicker attack pushes it below: 1
  // or 0 becomes -1, and -1 becomes -2, so attacks in a row make the cooldown longer and its
  // penalty larger.
  days = days >= 2 ? 0 : std::min(days, 0) - 1;
}

void FactionAttack_Manager::CallOffBattle(const Hex_Info& province) {
  for (const Ref<AIvAI_Timer>& battle : LiveTimers()) {
    if (!Extension_Methods::SimilarTo(*battle->TimeLeft()->Location, province)) continue;
    // The timer leaves the list first, because Abort destroys the object that it sits on.
    RemoveTimer(battle);
    battle->Abort();
  }
}

void FactionAttack_Manager::StartBattle(Factions attacker, Hex_Info& target) {
  const Ref<Hex_Info> origin = StagingProvince(attacker, target, 0);
  // Without a staging province the battle still goes ahead with 0 points, and the attacker relies
  // on its faction bonuses.
  const int points = origin ? MarchOut(*origin->army()) : 0;
  // The draw gives 15 to 29 seconds, and a city makes that 345 to 359.
  const int seconds = Random::Range(kShortestBattle, kLongestBattle + 1) + (target.city() ? kExtraSecondsForCity : 0);
  // The defender starts with 0 points because its garrison and potatoes are added when the timer
  // finishes.
  const auto battle =
      MakeShared<AIBattleClass>(seconds, static_cast<float>(points), 0.0f,
                                Extension_Methods::ReturnHexCoordinateForm(target), attacker, target.occupation());
  Log::Info("{0} are attacking {1}!", attacker, target.occupation());
  InitiateTimer(battle, target);
}

// A record holds only a coordinate, so the province is looked up here; after that it takes the
// same path as a new battle.
void FactionAttack_Manager::InitiateTimer(Shared<AIBattleClass> battle) {
  InitiateTimer(battle, ProvinceAt(*battle->Location));
}

void FactionAttack_Manager::InitiateTimer(const Shared<AIBattleClass>& battle, Hex_Info& target) {
  Battle_Potato_Script& defender = SpawnBrawler(target, BattleSide::Defender, target.occupation());
  Battle_Potato_Script& attacker = SpawnBrawler(target, BattleSide::Attacker, battle->attackingFaction);
  // While this mark stands, the choice of targets passes the province over, so no second battle
  // starts there.
  target.SetBeingAttacked(true);

  auto& timer = attacker.object().AddComponent<AIvAI_Timer>();
  timer.attackerPotato = attacker;
  timer.defenderPotato = defender;
  timer.SetTimeLeft(battle);
  timerList.push_back(timer);
}

void FactionAttack_Manager::Save(AllSaveClasses& SaveData) { SaveData.Faction_Data->AIBattles = TimerRecords(); }

}  // namespace Kolvane
