// The table of the factions' records, and the save record around it.
#include <algorithm>

#include "ai/api/ai_battle.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/modifier.h"
#include "factions/api/faction_data.h"
#include "military/api/army.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/serialization/field_list.h"

namespace Kolvane {
namespace {

// Red to NoFaction, whose enum values 0 to 7 double as slot numbers. The constructor, operator[]
// and Count all rely on these eight coming first in Factions.
constexpr int kFixedSlots = 8;

// The second argument is true for the NoFaction record alone.
Shared<FactionData> NewRecord(Factions faction) {
  return MakeShared<FactionData>(faction, faction == Factions::NoFaction);
}

// Relies on the enum's order: 0 to 6 are the starting factions with Russet, and whatever follows
// AlignmentModifiers, such as Blighted, is a faction that came later. NoFaction and the two
// modifier lists fall between and are left out.
bool IsActive(Factions faction) { return faction < Factions::NoFaction || faction > Factions::AlignmentModifiers; }

}  // namespace

// Keys_ is saved beside the records because the walks go by Keys_ and then look each record up;
// the two have to agree after a load.
KOLVANE_FIELDS(FactionDataDictionary, "FactionDataDictionary", redFactionData_, whiteFactionData_, yellowFactionData_,
               purpleFactionData_, greenFactionData_, fingerlingFactionData_, russetFactionData_, noFactionFactionData_,
               extraFactionData_, Keys_)

KOLVANE_FIELDS(FactionOverarchingData, "FactionOverarchingData", PlayerRivalryModifiers, PlayerAlignmentModifiers,
               FactionData_, AIBattles)

FactionDataDictionary::FactionDataDictionary()
    : redFactionData_(NewRecord(Factions::Red)),
      whiteFactionData_(NewRecord(Factions::White)),
      yellowFactionData_(NewRecord(Factions::Yellow)),
      purpleFactionData_(NewRecord(Factions::Purple)),
      greenFactionData_(NewRecord(Factions::Green)),
      fingerlingFactionData_(NewRecord(Factions::Fingerling)),
      russetFactionData_(NewRecord(Factions::Russet)),
      noFactionFactionData_(NewRecord(Factions::NoFaction)) {
  // The fixed factions enter in enum order, so each walk over Keys_ visits them in that order, and
  // added factions after them.
  for (int slot = 0; slot < kFixedSlots; ++slot) Keys_.push_back(static_cast<Factions>(slot));
}

// The eight fixed factions are found by slot number and any other by a search through the extra
// records. Blighted, for example, is past slot 7, so it is found only once Add has stored its
// record.
Shared<FactionData> FactionDataDictionary::operator[](Factions faction) const {
  // Must keep the order of the Factions enum, since the enum value is the index. It holds pointers
  // to the members, so only the record that is returned has its shared pointer copied.
  const std::array slots = {&redFactionData_,   &whiteFactionData_,      &yellowFactionData_, &purpleFactionData_,
                            &greenFactionData_, &fingerlingFactionData_, &russetFactionData_, &noFactionFactionData_};
  if (const int slot = ToInt(faction); slot >= 0 && slot < kFixedSlots) return *slots[slot];
  for (const Shared<FactionData>& record : extraFactionData_) {
    if (record->Faction == faction) return record;
  }
  // Reached for a faction without a record, RivalryModifiers and AlignmentModifiers among them.
  // Callers that can't rule this out should ask Contains first or test for null.
  Log::Warning("This FactionDataDictionary doesn't have a FactionData of {0}!", faction);
  return nullptr;
}

// Answers from the key list and touches no record, so it gives no warning for an absent faction.
bool FactionDataDictionary::Contains(Factions faction) const { return Kolvane::Contains(Keys_, faction); }

// The fixed slots count whatever their state, NoFaction's included: with one added faction the
// result is 9.
int FactionDataDictionary::Count() const { return kFixedSlots + Kolvane::Count(extraFactionData_); }

// Only for factions outside the fixed slots, whose keys are present from construction and so are
// refused here. The record must not be null.
void FactionDataDictionary::Add(Shared<FactionData> record) {
  if (Contains(record->Faction)) {
    Log::Warning("Cannot add FactionData of type {0}because it is already in the FactionDataDict!", record->Faction);
    return;
  }
  // The key has to be read before the next line moves the record away and leaves the pointer
  // empty.
  Keys_.push_back(record->Faction);
  extraFactionData_.push_back(std::move(record));
}

// Gives up the table's share in each record; a record lives on for as long as something else holds
// it.
void FactionDataDictionary::Clear() {
  redFactionData_ = whiteFactionData_ = yellowFactionData_ = purpleFactionData_ = nullptr;
  greenFactionData_ = fingerlingFactionData_ = russetFactionData_ = noFactionFactionData_ = nullptr;
  extraFactionData_.clear();
}

// Finds who has `inspected` as rival when the flag is true, or as alignment when it is false.
// Passing NoFaction lists those without such a relation. The result follows the order of Keys_.
std::vector<Factions> FactionDataDictionary::SiftForRelation(Factions inspected, bool rivalOrAlignment) const {
  std::vector<Factions> related;
  for (Factions faction : Keys_) {
    const FactionData& record = *Item(faction);
    if ((rivalOrAlignment ? record.Rival : record.Alignment) == inspected) related.push_back(faction);
  }
  return related;
}

void FactionDataDictionary::ForEachOriginalFaction(const Action& action) const {
  CustomForEachActiveAction(action,
                            [](Factions key, FactionData&) { return Extension_Methods::OriginalFactions(key); });
}

void FactionDataDictionary::ForEachNonRussetOriginalFaction(const Action& action) const {
  CustomForEachActiveAction(
      action, [](Factions key, FactionData&) { return Extension_Methods::OriginalNonPlayerFactions(key); });
}

// Includes the player's faction; the next method is the same walk without it.
void FactionDataDictionary::ForEachActiveFaction(const Action& action) const {
  CustomForEachActiveAction(action, [](Factions key, FactionData&) { return IsActive(key); });
}

void FactionDataDictionary::ForEachNonRussetActiveFaction(const Action& action) const {
  CustomForEachActiveAction(action,
                            [](Factions key, FactionData&) { return IsActive(key) && key != Factions::Russet; });
}

// All the ForEach methods end here. The filter is asked just before each action, so it sees what
// earlier actions changed.
void FactionDataDictionary::CustomForEachActiveAction(const Action& action, const Filter& filter) const {
  // Walks a copy of the keys, so an action may Add a faction without invalidating the loop. The
  // newcomer is not visited until the next walk.
  for (Factions faction : std::vector(Keys_)) {
    FactionData& record = *Item(faction);
    if (filter(faction, record)) action(faction, record);
  }
}

// One record with a rival is enough, whichever faction it belongs to.
bool FactionOverarchingData::RivalriesChosen() const {
  return std::ranges::any_of(FactionData_->Keys(),
                             [this](Factions key) { return (*this)[key].Rival != Factions::NoFaction; });
}

// Goes through the original factions other than the player's, so neither Russet nor a faction
// added later counts.
int FactionOverarchingData::TotalSaltiness() const {
  int total = 0;
  FactionData_->ForEachNonRussetOriginalFaction([&](Factions, FactionData& record) { total += record.saltiness; });
  return total;
}

void FactionOverarchingData::addAllAttack(Factions faction, double percent) {
  for (TroopType troop : kTroopTypes) addAttack(troop, faction, percent);
}

void FactionOverarchingData::addAllHealth(Factions faction, double percent) {
  for (TroopType troop : kTroopTypes) addHealth(troop, faction, percent);
}

// The percentage is added to the stored figure and not multiplied into it, so adding the same
// amount with its sign reversed takes it back. FactionModifier_Manager undoes AllAP this way,
// through addAllAttack.
void FactionOverarchingData::addAttack(TroopType troop, Factions faction, double percent) {
  FactionData& record = (*this)[faction];
  if (troop == TroopType::Infantry) record.infAP += percent;
  if (troop == TroopType::Ranged) record.rangeAP += percent;
  if (troop == TroopType::Artillery) record.artAP += percent;
}

void FactionOverarchingData::addHealth(TroopType troop, Factions faction, double percent) {
  FactionData& record = (*this)[faction];
  if (troop == TroopType::Infantry) record.infHP += percent;
  if (troop == TroopType::Ranged) record.rangeHP += percent;
  if (troop == TroopType::Artillery) record.artHP += percent;
}

// Refers to the table inside the campaign data, so changes made through it are changes to the
// campaign.
FactionDataDictionary& FactionTable() { return *GetData<FactionOverarchingData>().FactionData_; }

// The faction needs a record: the two modifier-list values never qualify, and Blighted only after
// it was added.
FactionData& FactionOf(Factions faction) { return GetData<FactionOverarchingData>()[faction]; }

}  // namespace Kolvane
