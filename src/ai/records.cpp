/*
 * Describes to the serializer the records for battles between factions, diplomacy and espionage,
 * and holds their constructors and the arithmetic of the spy count. The count has two ways to
 * change: SetSpyTatoCount keeps it between 0 and the maximum, while hiring or losing a spy moves
 * count and maximum together.
 */
#include <algorithm>

#include "ai/api/ai_battle.h"
#include "ai/api/diplomacy_data.h"
#include "ai/api/intatergence_data.h"
#include "platform/base/format.h"
#include "platform/serialization/field_list.h"

namespace Kolvane {

// A subclass lists only the fields it adds itself, and names HexTimeLeftClass as its base. A new
// field has to be added to its list here as well.
KOLVANE_SUBCLASS_FIELDS(AIBattleClass, HexTimeLeftClass, "Kolvane.FactionSystems.AI.AIBattleClass", AttackerPoints,
                        DefenderPoints, defendingFaction, attackingFaction)
KOLVANE_FIELDS(DiplomacyData, "Kolvane.FactionSystems.Diplomacy.DiplomacyData", dayLoanWasTaken, russetsHaveTakenLoan,
               amountToReturn, timesLoanExtended, inferiorityAdmitted, insultReset)
KOLVANE_SUBCLASS_FIELDS(IntatergenceMissionClass, HexTimeLeftClass, "IntatergenceMissionClass", MissionType)
KOLVANE_FIELDS(IntatergenceData, "IntatergenceData", CurrentMissions, assassinationChance, assassinationDevastation,
               assassinationFailRevenge, staticTime, timeModifier, accuracy, spyTatoCount, spyTatoMax,
               researchSpyReturn, diplomacyChanceIncrease, Landmarks, RelicHunter, EconomicEspionage, Sampling,
               AssassinationLeague, KnowYourEnemy, GloriousPropaganda, Diplomacy, CorporateSabotage, RivalGeneration,
               AlignmentGeneration, GPS, Sonar, BigSpuder)

AIBattleClass::AIBattleClass(int seconds, Shared<Hex_Coordinate> location, Factions attacker)
    : HexTimeLeftClass(seconds, location), attackingFaction(attacker) {}

// Sets the points of both sides and the defender too, which the shorter constructor leaves as the
// class declares them.
AIBattleClass::AIBattleClass(int seconds, float attackerPoints, float defenderPoints, Shared<Hex_Coordinate> location,
                             Factions attacker, Factions defender)
    : HexTimeLeftClass(seconds, location),
      AttackerPoints(attackerPoints),
      DefenderPoints(defenderPoints),
      defendingFaction(defender),
      attackingFaction(attacker) {}

// Puts the attacker in front of the base class's own text.
std::string AIBattleClass::ClassLogableInfo() const {
  return Format("AIBattleClass:\n attackingFaction: {0}\n", attackingFaction) + HexTimeLeftClass::ClassLogableInfo();
}

// Takes days and seconds apart. The constructor below takes the whole time in seconds, and is the
// one that new missions use.
IntatergenceMissionClass::IntatergenceMissionClass(int days, int seconds, Shared<Hex_Coordinate> location, int type)
    : HexTimeLeftClass(days, seconds, location), MissionType(type) {}

IntatergenceMissionClass::IntatergenceMissionClass(int seconds, Shared<Hex_Coordinate> location, int type)
    : HexTimeLeftClass(seconds, location), MissionType(type) {}

// Not a clamp: events can take spyTatoMax below 0.
void IntatergenceData::SetSpyTatoCount(int count) { spyTatoCount = std::max(std::min(count, spyTatoMax), 0); }

// The count may go below 0 here when every spy is out. With a maximum of 3 and a count of 0 this
// gives 2 and -1, and the three returning spies then bring the count to 0, 1 and 2, so the loss is
// not forgotten.
void IntatergenceData::RemoveSpyTato() {
  --spyTatoCount;
  --spyTatoMax;
}

// Raises both, so the new spy is free at once.
void IntatergenceData::AddExtraSpy() {
  ++spyTatoCount;
  ++spyTatoMax;
}

}  // namespace Kolvane
