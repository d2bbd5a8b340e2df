/*
 * Lists the fields of a battle record for serialization, gives its troop values by index and turns
 * the whole record into text for the log. The text helpers accept missing places and armies, so an
 * incomplete record can still be logged.
 */
#include "military/api/battle_class.h"

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/serialization/field_list.h"

namespace Kolvane {
namespace {

void ReportBadIndex() { Log::Error("Calling for an out-of range index in TroopValues!"); }

// The pattern needs two placeholders, for c and n; without a place both read "none".
std::string PlaceLine(const char* pattern, const Shared<Hex_Coordinate>& place) {
  return place ? Format(pattern, place->c, place->n) : Format(pattern, "none", "none");
}

std::string ArmyText(const Shared<ArmyClass>& army) { return army ? army->ClassLogableInfo() : "none"; }

std::string PercentagesText(const TroopPercentages& values) {
  return Format("{0}, {1}, {2}", values[0], values[1], values[2]);
}

}  // namespace

KOLVANE_FIELDS(Battle_Class::TroopValues, "Battle_Class+TroopValues", HP, AP, TroopCount)
KOLVANE_FIELDS(Battle_Class, "Battle_Class", firstRun, battleID, defenderRoll, attackerRoll, beingAttacked, Location,
               aggressorLocation, defenderTroops, attackerTroops, attackerValues, defenderValues,
               attackerHealthPercentValues, defenderHealthPercentValues, dStartHP, aStartHP, battleRate, raidTimeLeft,
               isPartOfSiege, looting, offensiveTactic, defensiveTactic)

double Battle_Class::TroopValues::Item(int index) const {
  // An index outside 0 to 2 is logged and reads as 0, the same as a real value of zero.
  if (index >= 0 && index <= 2) return CloneToArray()[index];
  ReportBadIndex();
  return 0;
}

// Index 0 is AP, 1 is HP and 2 is TroopCount, whereas the field list above starts with HP. The
// range check has to come first, because the chain below takes whatever is not 0 or 1 for
// TroopCount; with it, index 3 changes nothing.
void Battle_Class::TroopValues::SetItem(int index, double value) {
  if (index < 0 || index > 2) return ReportBadIndex();
  (index == 0 ? AP : index == 1 ? HP : TroopCount) = value;
}

std::string Battle_Class::TroopValues::ClassLogableInfo() const {
  return Format("TroopValues: AP - {0}, HP - {1}, TroopCount - {2} \n", AP, HP, TroopCount);
}

// Leaves out beingAttacked, isPartOfSiege and both tactics, so their absence from a log says
// nothing about their values. Each army's text brings its own line break, which adds to the one in
// the pattern.
std::string Battle_Class::ClassLogableInfo() const {
  std::string text = "Battle_Script Error Log: \n";
  text += Format("firstRun: {0} \n", firstRun);
  text += Format("battleID: {0} \n", battleID);
  text += Format("defenderRoll: {0} \n", defenderRoll);
  text += Format("attackerRoll: {0} \n", attackerRoll);
  text += PlaceLine("Battle Location: c - {0}, n - {1} \n", Location);
  text += PlaceLine("Aggressor Location: c - {0}, n - {1} \n", aggressorLocation);
  text += Format("Defender Troops: {0} \n", ArmyText(defenderTroops));
  text += Format("Attacker Troops: {0} \n", ArmyText(attackerTroops));
  text += Format("attackerValues: {0} \n", attackerValues.ClassLogableInfo());
  text += Format("defenderValues: {0} \n", defenderValues.ClassLogableInfo());
  text += Format("attackerHealthPercentValues: {0} \n", PercentagesText(attackerHealthPercentValues));
  text += Format("defenderHealthPercentValues: {0} \n", PercentagesText(defenderHealthPercentValues));
  text += Format("dStartHP: {0} \n", dStartHP);
  text += Format("aStartHP: {0} \n", aStartHP);
  text += Format("battleRate: {0} \n", battleRate);
  text += Format("raidTimeLeft: {0} \n", raidTimeLeft);
  text += Format("looting: {0} \n", looting);
  return text;
}

}  // namespace Kolvane
