/*
 * Makes the records of a campaign and names them for saving. The constructor fills the members by
 * calling AllReturnableClasses and dropping its result; a later call finds them in place and
 * returns the same ones, making anew only what has become null.
 */
#include "core/api/all_save_classes.h"

#include "ai/api/diplomacy_data.h"
#include "ai/api/intatergence_data.h"
#include "construction/api/building_data.h"
#include "core/api/happiness_data.h"
#include "core/api/map_data.h"
#include "core/api/sacrifice_data.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/policy_data.h"
#include "military/api/military_data.h"
#include "notifications/api/notification_save_data.h"
#include "platform/serialization/field_list.h"
#include "research/api/research_data.h"
#include "special_events/api/wanderer_data.h"

namespace Kolvane {
namespace {

// Takes the member itself by reference, so a record made here stays in AllSaveClasses as well as
// in the returned list.
template <class Record>
Shared<IDataReturnable> MadeIfAbsent(Shared<Record>& record) {
  if (!record) record = MakeShared<Record>();
  return record;
}

}  // namespace

// Without an entry here a record is not saved, and without one in AllReturnableClasses it is not
// made when absent.
KOLVANE_FIELDS(AllSaveClasses, "AllSaveClasses", Map_Data, World_Data, Faction_Data, Building_Data, Military_Data,
               Intatergence_Data, Research_Data, Happiness_Data, Notification_Data, Sacrifice_Data, Policy_Data,
               Diplomacy_Data, Wanderer_Data)

AllSaveClasses::AllSaveClasses() { AllReturnableClasses(); }

std::vector<Shared<IDataReturnable>> AllSaveClasses::AllReturnableClasses() {
  return {MadeIfAbsent(Map_Data),       MadeIfAbsent(World_Data),     MadeIfAbsent(Faction_Data),
          MadeIfAbsent(Building_Data),  MadeIfAbsent(Military_Data),  MadeIfAbsent(Intatergence_Data),
          MadeIfAbsent(Research_Data),  MadeIfAbsent(Happiness_Data), MadeIfAbsent(Notification_Data),
          MadeIfAbsent(Sacrifice_Data), MadeIfAbsent(Policy_Data),    MadeIfAbsent(Diplomacy_Data),
          MadeIfAbsent(Wanderer_Data)};
}

}  // namespace Kolvane
