/*
 * Describes the military types to the serializer and holds the constructors and log text of raids
 * and sieges.
 */
#include "military/api/military_data.h"

#include "platform/serialization/field_list.h"

namespace Kolvane {

// These lists name the members by hand, so a new member is not covered until it is added to its
// list. RaidClass and Siege_Class name HexTimeLeftClass as their base and list only their own
// members.
KOLVANE_SAVED_ENUM(WeaponryTypes, "Kolvane.Military.Missiles.WeaponryTypes")
KOLVANE_SUBCLASS_FIELDS(RaidClass, HexTimeLeftClass, "Kolvane.Military.Raids.RaidClass", PossibleBattleData)
KOLVANE_SUBCLASS_FIELDS(Siege_Class, HexTimeLeftClass, "Kolvane.Military.Sieges.Siege_Class", siegeLevels, currentLevel,
                        BattleGoingOn, RussetArmy)
KOLVANE_FIELDS(AdvancedWeaponryQueueData, "Kolvane.Military.Missiles.AdvancedWeaponryQueueData", WeaponType,
               ConstructionTimeLeft, DevelopmentPaid)
KOLVANE_FIELDS(MilitaryData, "MilitaryData", BattleStorage, RaidStorage, SiegeStorage, SeizeStorage, loss, looting,
               baseBattleRate, showDie, fry, lureOfTheSea, highSeas, enemyOfThePotatoes, mashattenProject,
               advancedWeaponry, FryFactories, ImperialismActive, potatoganda, antimatterMissiles, forceLimitAddBonus,
               forceLimitPercentBonus, InfTrainCost, RangeTrainCost, ArtTrainCost, WeaponryCount, WeaponryInQueue,
               fryProbability, fryTatoCost, fryHappinessLoss, fryLevel, nofryLossChance)

RaidClass::RaidClass(int seconds, Shared<Battle_Class> battle)
    : HexTimeLeftClass(seconds, battle->Location), PossibleBattleData(battle) {}

// The base takes days before seconds, the reverse of this constructor. The battle must not be
// null, since its Location is read through the pointer.
RaidClass::RaidClass(int seconds, int days, Shared<Battle_Class> battle)
    : HexTimeLeftClass(days, seconds, battle->Location), PossibleBattleData(battle) {}

std::string RaidClass::ClassLogableInfo() const {
  // A raid without a battle logs a marker in its place, so the null pointer is not followed.
  const std::string battle = PossibleBattleData ? PossibleBattleData->ClassLogableInfo() : "BATTLE_CLASS IS NULL \n";
  return "RaidClass Error Log: \n" + HexTimeLeftClass::ClassLogableInfo() + battle;
}

// RussetArmy holds a clone of DeployedArmy. currentLevel and BattleGoingOn are not set here and
// keep the values from their declarations.
Siege_Class::Siege_Class(int TotalLevels, const ArmyClass& DeployedArmy, int SecondsLeft,
                         Shared<Hex_Coordinate> Location)
    : HexTimeLeftClass(SecondsLeft, Location), siegeLevels(TotalLevels), RussetArmy(DeployedArmy.Clone()) {}

}  // namespace Kolvane
