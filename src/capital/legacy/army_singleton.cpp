/*
 * Works out the strength of both sides of one battle and puts their fighters into the scene.
 * CalculateTroopValues needs attackTarget, attackAggressor and both rows of currentTroops filled;
 * it adds the province's bonuses to each faction's own percentages and leaves the results in
 * fields, from which the set-up methods copy them. Those fields are shared, so the next battle
 * overwrites the numbers of the last. LoadData and Save carry the flags, the looting and the
 * stored battles and sieges from and to the records that Game_Saver keeps.
 */
#include "capital/legacy/army_singleton.h"

#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/battle_script.h"
#include "military/api/brawler.h"
#include "military/api/military_values.h"
#include "military/api/missiles.h"
#include "platform/base/containers.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace Kolvane {
namespace {

using TroopRow = std::array<int, 5>;

// Each static flag, and its field in the record.
constexpr std::pair<bool*, bool MilitaryData::*> kSavedFlags[] = {
    {&Army_Singleton::showDie, &MilitaryData::showDie},
    {&Army_Singleton::fry, &MilitaryData::fry},
    {&Army_Singleton::lureOfTheSea, &MilitaryData::lureOfTheSea},
    {&Army_Singleton::highSeas, &MilitaryData::highSeas},
    {&Army_Singleton::enemyOfThePotatoes, &MilitaryData::enemyOfThePotatoes},
    {&Army_Singleton::mashattenProject, &MilitaryData::mashattenProject},
    {&Army_Singleton::advancedWeaponry, &MilitaryData::advancedWeaponry}};

// What a province adds to one side: for all its troops, and by troop type.
struct SideBonus {
  // These amounts are added to the faction's percentages, not multiplied with them.
  double attack = 0, health = 0;
  TroopPercentages attackByType{}, healthByType{};
};

// Collects the effects of a province before any army is valued, so that both sides are valued from
// the same reading of it.
struct ProvinceBonus {
  SideBonus attacker, defender;
  double battleRate = 0;

  // A code that matches none of the cases below changes nothing.
  void Add(int code, double amount) {
    using enum HexModifierEffects;
    // The code is kept as a plain number in the modifier, and the comparisons below depend on the
    // order of the enum's values.
    const auto effect = static_cast<HexModifierEffects>(code);
    if (effect == AttackAP) attacker.attack += amount;
    if (effect == AttackHP) attacker.health += amount;
    if (effect == DefendAP) defender.attack += amount;
    if (effect == DefendHP) defender.health += amount;
    if (effect == NoColonize) battleRate += amount;
    if (effect < InfAPAttack || effect > ArtHPDefend) return;
    // These codes come in pairs of AP and HP, by troop type, first for the attacker and then for the defender.
    const int index = code - ToInt(InfAPAttack);
    // For example, index 9 is odd, so it means health; 9 / 2 is 4 and 4 % 3 is 1, the second troop
    // type; and with six codes for each side it belongs to the defender.
    SideBonus& side = effect < InfAPDefend ? attacker : defender;
    (index % 2 == 0 ? side.attackByType : side.healthByType)[index / 2 % 3] += amount;
  }
};

ProvinceBonus ModifierBonus(const Hex_Info& province) {
  ProvinceBonus bonus;
  for (const Shared<Modifier_Class>& modifier : province.modifierList()) {
    // An empty entry is skipped with a warning, so the province's other modifiers still count.
    if (!modifier) {
      Log::Warning("There is no modifier class here!");
      continue;
    }
    // The two lists run in parallel: amount needs an entry for each entry of effect.
    for (int i = 0; i < Count(modifier->effect); ++i) bonus.Add(modifier->effect.at(i), modifier->amount.at(i));
  }
  return bonus;
}

// Only the lure of the sea makes anyone look for a coast.
void AddSeaBonus(ProvinceBonus& bonus, const Hex_Info& target) {
  bool coastal = false;
  if (Army_Singleton::lureOfTheSea) {
    const bool river = target.HasModifier("River");
    // A hex has six neighbours, so fewer than six of land count as a coast. A river earns the
    // bonus below by itself, so the search is left out there unless highSeas needs the answer too.
    if (!river || Army_Singleton::highSeas) coastal = Count(Extension_Methods::FindSurroundingLand(target)) < 6;
    if (river || coastal) (target.IsPlayers() ? bonus.defender : bonus.attacker).attack += 0.15;
  }
  // With both flags set, an attacker of a coastal province gets 0.15 + 0.2 = 0.35, of an inland
  // one with a river 0.15 - 0.1 = 0.05, and of any other inland one -0.1.
  if (Army_Singleton::highSeas && !target.IsPlayers()) bonus.attacker.attack += coastal ? 0.2 : -0.1;
}

// Adds type by type, then raises all three by toEach: 1.0 with 0.1 for its type and 0.05 for all
// troops gives 1.15.
TroopPercentages Sum(const TroopPercentages& a, const TroopPercentages& b, double toEach = 0) {
  return {a[0] + b[0] + toEach, a[1] + b[1] + toEach, a[2] + b[2] + toEach};
}

// The order is infantry, ranged, artillery, as in the columns of currentTroops; Sum adds by
// position, so both must agree.
TroopPercentages HealthOf(Factions faction) {
  const FactionData& record = FactionOf(faction);
  return {record.infHP, record.rangeHP, record.artHP};
}

// AP, HP and the troop count.
std::array<double, 3> ValuesOf(const TroopRow& row, const SideBonus& bonus) {
  const auto faction = static_cast<Factions>(row[Army_Singleton::kFaction]);
  // A temporary army is built from the row, so valuing it leaves the real armies untouched.
  const ArmyClass army(faction, {row[0], row[1], row[2]}, row[Army_Singleton::kGeneration]);
  const FactionData& record = FactionOf(faction);
  const auto& values = GetProcessor<IStoreMilitaryValues>();
  return {values.CalculateAP(army, Sum({record.infAP, record.rangeAP, record.artAP}, bonus.attackByType, bonus.attack)),
          values.CalculateHP(army, Sum(HealthOf(faction), bonus.healthByType, bonus.health)),
          static_cast<double>(army.TotalTroopCount())};
}

// Guards the index into kTroopTypes, so that -1 or a number past the end is never looked up.
bool IsTroopType(int troop) { return troop >= 0 && troop < Count(kTroopTypes); }

}  // namespace

void Army_Singleton::OnCreate() {
  // LoadData reads through this reference, so it is set first. Game_Saver has an earlier creation
  // order, which makes its Instance available by now.
  gSaveLoc_ = Game_Saver::Instance;
  if (IsContinuedCampaign()) LoadData();
}

void Army_Singleton::LoadData() {
  const MilitaryData& record = *gSaveLoc_->SavedClasses->Military_Data;
  bCStorage = record.BattleStorage;
  SiegeDataStorage = record.SiegeStorage;
  looting = record.looting;
  // Driving both directions from one table keeps them in step: a flag added to kSavedFlags is both
  // loaded and saved.
  for (const auto& [flag, field] : kSavedFlags) *flag = record.*field;
}

// Only the records in memory are updated here; the file is written by Game_Saver.
void Army_Singleton::Save() {
  for (const Shared<Battle_Class>& battle : bCStorage) {
    Log::Info("Battle Class Saved: c - {0}, n - {1}.", battle->returnC(), battle->returnN());
  }
  MilitaryData& record = *gSaveLoc_->SavedClasses->Military_Data;
  record.BattleStorage = bCStorage;
  record.SiegeStorage = SiegeDataStorage;
  record.looting = looting;
  for (const auto& [flag, field] : kSavedFlags) record.*field = *flag;
}

void Army_Singleton::addAttack(int troop, Factions faction, double percent) {
  if (IsTroopType(troop)) GetData<FactionOverarchingData>().addAttack(kTroopTypes[troop], faction, percent);
}

void Army_Singleton::addHealth(int troop, Factions faction, double percent) {
  if (IsTroopType(troop)) GetData<FactionOverarchingData>().addHealth(kTroopTypes[troop], faction, percent);
}

void Army_Singleton::addAllAttack(Factions faction, double percent) {
  GetData<FactionOverarchingData>().addAllAttack(faction, percent);
}

void Army_Singleton::addAllHealth(Factions faction, double percent) {
  GetData<FactionOverarchingData>().addAllHealth(faction, percent);
}

void Army_Singleton::CalculateTroopValues() {
  ProvinceBonus bonus = ModifierBonus(*attackTarget);
  AddSeaBonus(bonus, *attackTarget);
  battleRate += static_cast<float>(bonus.battleRate);
  // The third bonus argument reaches every troop type, while the typed ones reach only their own.
  attackerValues = ValuesOf(currentTroops[kAttacker], bonus.attacker);
  defenderValues = ValuesOf(currentTroops[kDefender], bonus.defender);
  aStartHP = attackerValues[1];
  dStartHP = defenderValues[1];
  // The health percentages go by the occupiers of the two provinces, not by the faction column of
  // the rows, so attackAggressor must carry a Hex_Info.
  const Factions aggressor = attackAggressor->GetComponent<Hex_Info>()->occupation();
  attackerHealthPercentValues = Sum(HealthOf(aggressor), bonus.attacker.healthByType);
  defenderHealthPercentValues = Sum(HealthOf(attackTarget->occupation()), bonus.defender.healthByType);
}

void Army_Singleton::SetUpAggressiveBattleData(Battle_Script& bS) {
  // Must come first, as the numbers copied below are its results. BattleInfo has to exist already.
  CalculateTroopValues();
  Battle_Class& battle = *bS.BattleInfo;
  battle.Location = Extension_Methods::ReturnHexCoordinateForm(*attackTarget);
  battle.beingAttacked = false;
  battle.battleID = battleID;
  battle.battleRate = battleRate;
  battle.dStartHP = dStartHP;
  battle.aStartHP = aStartHP;
  battle.looting = looting;
  battle.attackerHealthPercentValues = attackerHealthPercentValues;
  battle.defenderHealthPercentValues = defenderHealthPercentValues;
}

DefenderBattleValues Army_Singleton::AllPlayersTroops() {
  ArmyClass& garrison = *CapitalProvince().army();
  TroopRow& row = currentTroops[kDefender];
  // The garrison is copied before it is emptied, since the row is then the only place that holds
  // its counts.
  row = {garrison.inf, garrison.ranged, garrison.art, garrison.Gen, ToInt(Factions::Russet)};
  garrison.SetCounts({});
  CalculateTroopValues();
  // The list ends before the faction column, so it holds four numbers: the three troop counts and
  // the generation.
  return {dStartHP, defenderValues, defenderHealthPercentValues,
          MakeShared<std::vector<int>>(row.begin(), row.begin() + kFaction)};
}

void Army_Singleton::FactionRelationSaltinessAdditions(int SaltAddition, int SaltRemoval) {
  const auto defender = static_cast<Factions>(currentTroops[kDefender][kFaction]);
  for (const Factions ally : FactionTable().SiftForRelation(defender, false))
    FactionOf(ally).AddSaltiness(SaltAddition);
  // SaltRemoval is given as a positive number and negated here, so 5 lowers each rival's saltiness
  // by 5.
  for (const Factions foe : FactionTable().SiftForRelation(defender, true)) FactionOf(foe).AddSaltiness(-SaltRemoval);
}

void Army_Singleton::spawnBattlePotatoes(Battle_Script& bS, Factions aggressorFaction) {
  SpawnSide(bS, /*attacker=*/false, attackTarget->occupation());
  SpawnSide(bS, /*attacker=*/true, aggressorFaction);
}

// The two fighters stand half a unit to either side of the province's centre, and lower where
// there is a city or a capital. The attacker is mirrored by negating its horizontal scale.
void Army_Singleton::SpawnSide(Battle_Script& battle, bool attacker, Factions faction) {
  const float belowWalls = attackTarget->city() || attackTarget->capital() ? -0.8f : 0;
  const Vec3 place = attackTarget->object().position() + Vec3(attacker ? 0.5f : -0.5f, belowWalls, -1);
  GameObject& brawler = Instantiate(battlePotato, Scenes::ActiveRoot(), place);
  if (attacker) brawler.SetLocalScale({-brawler.localScale().x, brawler.localScale().y});
  (attacker ? spawnedPotatoBrawlera : spawnedPotatoBrawlerd) = brawler;
  // The brawler is already stored in its field at this point, which matters because setUpHealthBar
  // finds it there and not through an argument.
  BuildTogether([&] {
    GameObject& bar = Instantiate(healthBarCanvas, Scenes::ActiveRoot());
    setUpHealthBar(*bar.GetComponent<HealthBar_Component>(), battle, attacker);
  });
  brawler.GetComponent<Battle_Potato_Script>()->changeTaterType(faction);
}

void Army_Singleton::setUpHealthBar(HealthBar_Component& bar, Battle_Script& bS, bool attacker) {
  // The brawler of this side must have been spawned before, since the bar is attached to it and
  // placed half a unit above it.
  GameObject& brawler = attacker ? *spawnedPotatoBrawlera : *spawnedPotatoBrawlerd;
  bar.object().SetParent(brawler);
  bar.object().SetPosition({brawler.position().x, brawler.position().y + 0.5f, 0});
  bar.followPotato = brawler;
  bar.guiCamera = BattleGUICamera;
  bar.attacker = attacker;
  bar.bS = bS;
}

void Army_Singleton::DeployMissileOnSelectedTarget() { GetSystem<IManageMissiles>().FireMissileAtSelectedTarget(); }

}  // namespace Kolvane
