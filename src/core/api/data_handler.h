#pragma once

#include <typeinfo>

#include "core/api/data_returnable.h"

// The way to the running campaign's records. In the main menu they still answer with the last campaign's.
namespace Kolvane {

enum class Factions;

namespace DataLookup {

// Changes whenever the records are replaced.
extern int revision;
IDataReturnable& Search(const std::type_info& type);

}  // namespace DataLookup

// The record of exactly this type: `GetData<WorldData>().tapReward += 5`. Throws when there is none. A lookup costs
// next to nothing, so ask each time and keep no pointer.
template <class T>
T& GetData() {
  static T* found = nullptr;
  static int foundInRevision = -1;
  if (foundInRevision != DataLookup::revision) {
    found = &static_cast<T&>(DataLookup::Search(typeid(T)));
    foundInRevision = DataLookup::revision;
  }
  return *found;
}

// Whether the game scene continues a saved campaign (the preference "load") and does not start a new one.
bool IsContinuedCampaign();

// The fields that are read most.
namespace DataReference {

// Throws when it is not.
bool DataHandlerIsMade();
// Makes every record be looked up afresh.
void Clear();

int Day();
void SetDay(int day);
// The seconds left in the day.
int Sec();
void SetSec(int sec);

int PlayerPotatoCount();
void SetPlayerPotatoCount(int count);
void AddPlayerPotatoes(int amount);
// These leave the player at least one potato.
int SafePlayerPotatoCount();
void SetSafePlayerPotatoCount(int count);
void AddSafePlayerPotatoes(int amount);

int Happiness();
void SetHappiness(int happiness);
void AddHappiness(int amount);

Factions PlayerRival();
Factions PlayerAlignment();

}  // namespace DataReference
}  // namespace Kolvane
