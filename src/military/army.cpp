/*
 * Keeps an army's troop counts from falling below zero and offers its fields by index. The
 * constructor and the methods that change counts all end in Store, which clamps and logs, while
 * generation and faction are written unchecked.
 */
#include "military/api/army.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/serialization/field_list.h"

namespace Kolvane {
namespace {

// Store picks the message with ToInt(type), so the order must follow TroopType.
constexpr std::array kNegativeCountErrors = {"Infantry count set was detected to be below 0. Corrected. Info: ",
                                             "Ranged count set was detected to be below 0. Corrected. Info: ",
                                             "Artillery count set was detected to be below 0. Corrected. Info: "};

void ReportBadIndex() { Log::Error("Calling for an out-of range index in ArmyClass!"); }

}  // namespace

KOLVANE_FIELDS(ArmyClass, "ArmyClass", inf, ranged, art, Gen, Faction)

ArmyClass::ArmyClass(Factions faction, const TroopCounts& counts, int generation) : Gen(generation), Faction(faction) {
  SetCounts(counts);
}

void ArmyClass::SetInfantry(int count) { Store(inf, count, TroopType::Infantry); }
void ArmyClass::SetRanged(int count) { Store(ranged, count, TroopType::Ranged); }
void ArmyClass::SetArtillery(int count) { Store(art, count, TroopType::Artillery); }

// The field is written before the error is logged, so the log shows the corrected army: storing -3
// leaves 0.
void ArmyClass::Store(int& field, int count, TroopType type) {
  field = std::max(count, 0);
  if (count < 0) Log::Error("{0}{1}", kNegativeCountErrors.at(ToInt(type)), ClassLogableInfo());
}

// Indexes 0 to 2 are the troop counts, 3 the generation and 4 the faction as a number. Any other
// index is logged and reads as 0, which looks just like an empty count.
int ArmyClass::Item(int index) const {
  if (index >= 0 && index <= 4) return CloneToArray()[index];
  ReportBadIndex();
  return 0;
}

void ArmyClass::SetItem(int index, int value) {
  switch (index) {
    case 0:
      return SetInfantry(value);
    case 1:
      return SetRanged(value);
    case 2:
      return SetArtillery(value);
    case 3:
      Gen = value;
      return;
    case 4:
      Faction = static_cast<Factions>(value);
      return;
    default:
      ReportBadIndex();
  }
}

void ArmyClass::SetCounts(const TroopCounts& counts) {
  SetInfantry(counts[0]);
  SetRanged(counts[1]);
  SetArtillery(counts[2]);
}

void ArmyClass::Add(const TroopCounts& counts) { SetCounts({inf + counts[0], ranged + counts[1], art + counts[2]}); }

// Clamps before SetCounts, so taking more than there is counts as normal: 5 infantry less 8 gives
// 0 without an error. Add with -8 would also give 0, but Store would log it.
void ArmyClass::Remove(const TroopCounts& counts) {
  SetCounts({std::max(inf - counts[0], 0), std::max(ranged - counts[1], 0), std::max(art - counts[2], 0)});
}

std::string ArmyClass::ClassLogableInfo() const {
  return Format("Army Class: Inf - {0}, Range - {1}, Art - {2}, Gen - {3}, Faction - {4} \n", inf, ranged, art, Gen,
                Faction);
}

}  // namespace Kolvane
