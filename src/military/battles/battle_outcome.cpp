/*
 * Settles a battle once a side has no health left. ApplyBattleOutcome picks a path by who won,
 * whether the player attacked and whether it was a siege wave; that path then moves provinces,
 * troops, potatoes and points. Casualties are first taken out of the armies in the battle record,
 * and afterwards those armies are handed back to provinces. The fallen brawler receives the loss
 * figures here and reports them later, during its animation.
 */
#include "military/battles/battle_outcome.h"
#include <algorithm>
#include "capital/api/victory.h"
#include "capital/api/victory_points.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/happiness_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/reward_dinglers.h"
#include "military/api/battle_script.h"
#include "military/api/brawler.h"
#include "military/api/military_values.h"
#include "military/api/sieges.h"
#include "military/battles/casualties.h"
#include "military/ui/war_effects.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "special_events/api/special_event.h"

namespace Kolvane {
namespace {

// Used for the winning side alone. The health lost is starting minus present HP, paired with one
// soldier's health per troop type and the percentages stored when the battle was set up.
Wounds WoundsOf(const Battle_Class& battle, BattleSide side) {
  const bool attackers = side == BattleSide::Attacker;
  const int generation = (attackers ? battle.attackerTroops : battle.defenderTroops)->Gen;
  const auto& soldiers = GetProcessor<IStoreMilitaryValues>().genValues().at(generation);
  return {ToInt(attackers ? battle.aStartHP - battle.attackerValues.HP : battle.dStartHP - battle.defenderValues.HP),
          {soldiers[0][1], soldiers[1][1], soldiers[2][1]},
          attackers ? battle.attackerHealthPercentValues : battle.defenderHealthPercentValues};
}

void CreditKills(Factions killer, const TroopCounts& dead) {
  VictoryPointsClass& points = *FactionOf(killer).VictoryPoints;
  points.SetKilledTroopsPoints(points.KilledTroopsPoints() + ToInt(0.15 * Total(dead)));
}

double SurvivorsOf(Factions faction) { return FactionOf(faction).survivors; }

void ApplyPotatoganda() {
  HappinessData& mood = GetData<HappinessData>();
  // At or above the limit nothing happens; without that check, min would pull a happiness of 85
  // down to a limit of 80. Below it the gain stops at the limit, so 79 becomes 80.
  if (GetData<MilitaryData>().potatoganda && mood.happiness < mood.happinessRegenLimit) {
    mood.happiness = std::min(mood.happiness + 2, mood.happinessRegenLimit);
  }
}

void RaiseNextWave(Hex_Info& city, FactionData& owner, int wavesLeft) {
  double support = 1;
  for (const Ref<Hex_Info>& neighbour : Extension_Methods::FindSurroundingLand(city)) {
    if (neighbour->occupation() == city.occupation()) support += 0.3;
  }
  city.ChangeArmy(NextWaveGarrison(owner.Potatoes, wavesLeft, support, owner.TrainLimit()), false);
  // The garrison above is worked out from the stock before this 30% is charged. A debt is left
  // alone, because subtracting 30% of a negative stock would shrink it.
  if (owner.Potatoes >= 0) owner.Potatoes -= ToInt(0.3 * owner.Potatoes);
}

}  // namespace

TroopCounts NextWaveGarrison(int potatoes, int wavesLeft, double support, int trainLimit) {
  if (potatoes < 0) return {100, 50, 0};
  const auto raise = [&](int perWave, int price, int base) {
    // The potato division is between whole numbers. With 1000 potatoes, 2 waves left and a support
    // of 1.3, the infantry gets 1000 / 16 = 62, plus 110 makes 172, times 1.3 makes 223.6, capped
    // at 35% of the training limit. The inner max keeps that cap from falling below zero.
    return ToInt(
        Clamp(support * (potatoes / (perWave * wavesLeft + price) + base), 0, std::max(0.35 * trainLimit, 0.0)));
  };
  return {raise(4, 8, 110), raise(6, 24, 80), raise(8, 64, 40)};
}

void BattleOutcomeDeterminer::ApplyBattleOutcome(Battle_Script& BattleScript) {
  const Battle_Class& battle = *BattleScript.BattleInfo;
  if (battle.isPartOfSiege) return SettleSiegeWave(BattleScript);
  const bool attackersWon = battle.defenderValues.HP <= 0;
  if (attackersWon || battle.attackerValues.HP <= 0) {
    if (battle.PlayerIsBeingAttacked()) {
      attackersWon ? LoseDefence(BattleScript) : WinDefence(BattleScript);
    } else if (battle.PlayerIsAttacking()) {
      attackersWon ? WinAttack(BattleScript) : LoseAttack(BattleScript);
    } else {
      Log::Warning("An AI vs. AI battle was detected in the BattleOutcomeSystem.");
    }
  }
  BattleScript.attackTarget->SetBeingAttacked(false);
}

void BattleOutcomeDeterminer::LootPotatoes(const Battle_Class& BattleInfo, Hex_Info& BattleLocation) {
  const int loot = PlunderPotatoes(BattleLocation.occupation(), BattleInfo.looting);
  if (loot > 0) ShowFloatingText(BattleLocation, SignedText(loot), "icons/potato");
}

void BattleOutcomeDeterminer::WinAttack(Battle_Script& script) {
  Log::Info("Applying effects of a player winning an offensive battle.");
  Hex_Info& province = *script.attackTarget;
  // Looting and the points both read the province's occupant, so they come before FactionChange,
  // after which the occupant would be the player's own faction.
  LootPotatoes(*script.BattleInfo, province);
  AwardMagnaPoints(Factions::Russet, province.occupation());
  province.FactionChange(Factions::Russet);
  PlantWarBanner(province);
  province.DiscoverMapRadius();
  province.setMilitaryGen(CapitalProvince().army()->Gen);
  // The defenders' faction is taken from the battle record here, since the province already
  // belongs to the player.
  KillTroopsAndReturn(true, script);
  if (GetData<MilitaryData>().mashattenProject && Random::Range(0, MASHATTEN_PROJECT_CHANCE_OUT_OF) == 1) {
    Log::Info("mashatten project happened");
    DropResearchReward(province);
  }
  ApplyPotatoganda();
}

void BattleOutcomeDeterminer::LoseAttack(Battle_Script& script) {
  Log::Info("Applying effects of a player losing an offensive battle.");
  KillTroopsAndReturn(false, script);
}

void BattleOutcomeDeterminer::WinDefence(Battle_Script& script) {
  Log::Info("Applying effects of a player winning a defensive battle.");
  GetData<HappinessData>().GainHappinessFromWinningDefensiveBattle();
  ApplyPotatoganda();
  KillTroopsAndReturn(false, script);
}

// The conqueror is the attacking army's faction: the province that it came from may have changed hands since.
void BattleOutcomeDeterminer::LoseDefence(Battle_Script& script) {
  Log::Info("Applying effects of a player losing a defensive battle.");
  Hex_Info& province = *script.attackTarget;
  const ArmyClass& conquerors = *script.BattleInfo->attackerTroops;
  // With the capital itself taken there is no home to return to, so the game is lost and no
  // survivors are moved. From elsewhere they go to the capital.
  if (Extension_Methods::SimilarTo(province, CapitalProvince())) {
    GetSystem<IManageVictoryOptions>().PlayerLose(DefeatTypes::CapitalTaken);
  } else {
    ArmyClass& defenders = *script.BattleInfo->defenderTroops;
    // KillBeatenPlayer runs inside this argument: it trims the defenders in place and its count
    // feeds the message, so the next line sends just the survivors home.
    PlayerNotification(script, false, KillBeatenPlayer(defenders, SurvivorsOf(Factions::Russet)));
    CapitalProvince().ChangeArmy(defenders, true);
    province.setMilitaryGen(conquerors.Gen);
  }
  province.FactionChange(conquerors.Faction);
  AwardMagnaPoints(conquerors.Faction, Factions::Russet);
}

void BattleOutcomeDeterminer::SettleSiegeWave(Battle_Script& script) {
  Log::Info("Applying effects of a siege wave battle.");
  const Battle_Class& battle = *script.BattleInfo;
  const Ref<Siege_Script> siege = GetSystem<ISiegeHandler>().GetActiveSiege(battle);
  if (!siege) return Log::Error("There is a missing siege object! Battle Info Log: \n{0}", battle.ClassLogableInfo());
  if (battle.defenderValues.HP <= 0) return WinSiegeWave(script, *siege);
  LoseAttack(script);
  // The siege's own brawlers outlive it, or the general could not fall and report the defeat.
  for (const Ref<Battle_Potato_Script>& brawler : {script.potatoBrawlera, script.potatoBrawlerd}) {
    // Battle_Script::Finish destroys the battle's object right after this outcome is applied, so
    // the brawlers are hung on the province first.
    if (brawler) brawler->object().SetParent(script.attackTarget->object());
  }
  siege->End();
}

void BattleOutcomeDeterminer::WinSiegeWave(Battle_Script& script, Siege_Script& siege) {
  Log::Info("Applying effects of a player winning a round of a siege.");
  const Battle_Class& battle = *script.BattleInfo;
  Siege_Class& record = *siege.TimeLeft();
  if (!record.SiegeIsNotFinished()) {
    return Log::Error("The siege should not be finished at this point. \n Siege Info: \n{0} \nBattle Info: \n{1}",
                      siege.ClassLogableInfo(), battle.ClassLogableInfo());
  }
  const Factions besieged = battle.defenderTroops->Faction;
  CalculateAllKilledTroops(true, script, besieged);
  // Copied after the dead are taken out, so the siege carries on with the survivors.
  record.RussetArmy = battle.attackerTroops->Clone();
  // With 4 levels and the current level at 2, two waves are left and a new garrison is raised;
  // with one left, none is.
  const int wavesLeft = record.siegeLevels - record.currentLevel;
  if (wavesLeft > 1) RaiseNextWave(*script.attackTarget, FactionOf(besieged), wavesLeft);
  record.BattleGoingOn = false;
  siege.IterateToNextPhase();
}

void BattleOutcomeDeterminer::KillTroopsAndReturn(bool AttackersWin, Battle_Script& BattleScript) {
  const Battle_Class& battle = *BattleScript.BattleInfo;
  // Must come first, as it trims the very armies that are handed back below.
  CalculateAllKilledTroops(AttackersWin, BattleScript, battle.defenderTroops->Faction);
  BattleScript.attackAggressor->ChangeArmy(*battle.attackerTroops, true);
  // A defending player's troops go to the capital rather than to the attacked province; other
  // defenders go back to where they fought.
  Hex_Info& defendersHome = battle.PlayerIsBeingAttacked() ? CapitalProvince() : *BattleScript.attackTarget;
  defendersHome.ChangeArmy(*battle.defenderTroops, true);
}

// The winner's dead come from the health it lost, the loser's from its faction's share of
// survivors. A failed attack is split by whether the player attacked, since the player's troops
// are counted by other rules than an enemy's.
void BattleOutcomeDeterminer::CalculateAllKilledTroops(bool aWin, Battle_Script& BattleScript,
                                                       Factions DefenderFaction) {
  const Battle_Class& battle = *BattleScript.BattleInfo;
  ArmyClass& attackers = *battle.attackerTroops;
  ArmyClass& defenders = *battle.defenderTroops;
  TroopCounts deadAttackers;
  TroopCounts deadDefenders;
  if (aWin) {
    deadAttackers = KillVictoriousAttackers(attackers, WoundsOf(battle, BattleSide::Attacker));
    deadDefenders = KillBeatenEnemy(defenders, SurvivorsOf(DefenderFaction));
  } else if (battle.PlayerIsAttacking()) {
    deadAttackers = KillBeatenPlayer(attackers, SurvivorsOf(Factions::Russet));
    deadDefenders =
        KillVictoriousGarrison(defenders, WoundsOf(battle, BattleSide::Defender), SurvivorsOf(DefenderFaction));
  } else {
    deadDefenders =
        KillVictoriousPlayerDefenders(defenders, WoundsOf(battle, BattleSide::Defender), SurvivorsOf(Factions::Russet));
    deadAttackers = KillBeatenEnemy(attackers, SurvivorsOf(BattleScript.attackAggressor->occupation()));
  }
  CreditKills(DefenderFaction, deadAttackers);
  CreditKills(attackers.Faction, deadDefenders);
  const bool playerAttacked = battle.PlayerIsAttacking();
  // aWin speaks of the attackers, so it has to be compared: a beaten-off attack on the player
  // gives false == false, which is a win. The losses shown are the player's own.
  PlayerNotification(BattleScript, aWin == playerAttacked, playerAttacked ? deadAttackers : deadDefenders);
}

void BattleOutcomeDeterminer::PlayerNotification(Battle_Script& BattleScript, bool playerWin,
                                                 const TroopCounts& troopsLost) {
  const Battle_Class& battle = *BattleScript.BattleInfo;
  Log::Info("RussetAttackers: {0}, playerWin: {1}", battle.PlayerIsAttacking(), playerWin);
  if (!battle.PlayerIsAttacking() && !battle.PlayerIsBeingAttacked()) return;
  if (playerWin) AnnounceWin(*winNotification_, Format("Battle won. {0} troops lost", Total(troopsLost)));
  // The defenders' brawler has fallen when the player attacked and won, or defended and lost;
  // otherwise it is the attackers' one.
  const Ref<Battle_Potato_Script> fallen =
      battle.PlayerIsAttacking() == playerWin ? BattleScript.potatoBrawlerd : BattleScript.potatoBrawlera;
  if (!fallen) return;
  // The Loss animation reads these fields in sendNotification, some time after this call. A
  // victory has been announced above, so the brawler keeps silent about it.
  fallen->AllowPlayerNotificationOfDefeat = !playerWin;
  fallen->win = false;
  fallen->storeTroopLoss = Total(troopsLost);
  fallen->lossLocation = BattleScript.attackTarget->provinceName();
}

int PlunderPotatoes(Factions victim, double looting) {
  int& stock = FactionOf(victim).Potatoes;
  // Looting 50 from a stock of 30 yields 30. A stock in debt yields 0 rather than a negative loot,
  // which would take potatoes from the player.
  const int loot = std::max(std::min(ToInt(looting), stock), 0);
  stock -= loot;
  DataReference::AddPlayerPotatoes(loot);
  return loot;
}

}  // namespace Kolvane
